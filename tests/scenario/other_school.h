// Another school than the one the program is built for, as SCHOOL.DAT holds it and as the
// clerk types it: โรงเรียนวัดป่าสามัคคี, " จังหวัดอุดรธานี" and ครูใหญ่.
#pragma once

#include <string>
#include <vector>

#include "scenario/scenario_support.h"

namespace tabian::scenario {

inline const std::vector<int> OtherSchoolName{210, 193, 165, 208, 193, 218, 192, 183, 195, 221, 178,
                                              185, 224, 206, 198, 206, 191, 221, 163, 163, 218};
inline const std::vector<int> OtherSchoolPiece{32,  166, 221, 165, 199, 195, 221, 178,
                                               201, 215, 178, 193, 182, 206, 183, 218};
inline const std::vector<int> OtherSchoolRole{163, 193, 216, 211, 199, 171, 224};

// The keys that type them in Thai input (Kedmanee); the piece without the space before it,
// which the school screen puts in.
inline constexpr const char* OtherSchoolNameKeys = "\"Fi'giupo;yfxjklk,y88u\"";
inline constexpr const char* OtherSchoolPieceKeys = "\"0y's;yfv6fiT1ou\"";
inline constexpr const char* OtherSchoolRoleKeys = "\"8i^.sPj\"";

// SCHOOL.DAT: three fields of 80 codes.
inline std::string SchoolFile(const std::vector<int>& name, const std::vector<int>& piece,
                              const std::vector<int>& role) {
  return CountedField(name, 80) + CountedField(piece, 80) + CountedField(role, 80);
}

}  // namespace tabian::scenario
