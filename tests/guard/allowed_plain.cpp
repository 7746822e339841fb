// Compiles above the platform layer: the standard library for plain computation, the remove
// algorithms among it.
#include <algorithm>
#include <string>
#include <vector>
int Use() {
  std::vector<int> v{3, 1, 2, 1};
  v.erase(std::remove(v.begin(), v.end(), 1), v.end());
  std::sort(v.begin(), v.end());
  return static_cast<int>(std::to_string(v[0]).size());
}
