// Compiles above the platform layer: the standard library for plain computation.
#include <algorithm>
#include <string>
#include <vector>
int Use() { std::vector<int> v{3, 1, 2}; std::sort(v.begin(), v.end()); return static_cast<int>(std::to_string(v[0]).size()); }
