// The typeface through HarfBuzz: loading, shaping, metrics and the subset a document embeds.
#include "platform/printer/typeface.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <map>

#include "platform/host/files.h"
#include "platform/host/home_folder.h"
#include "platform/pc/outside_file.h"

namespace tabian {

namespace {

// A TrueType face of the national typeface's family is a few hundred kilobytes.
constexpr std::int64_t LargestFace = 16 << 20;

// The cast to a signed 16-bit value is what keeps negative coordinates negative: the bytes FF 38
// give -200, not 65336.
int BigEndian16(const char* bytes) {
  return static_cast<std::int16_t>((static_cast<std::uint8_t>(bytes[0]) << 8) |
                                   static_cast<std::uint8_t>(bytes[1]));
}

// The length of the UTF-8 sequence a lead byte begins.
std::size_t SequenceLength(unsigned char lead) {
  // A continuation or invalid byte counts as a sequence of one, so the loop in Shape that steps by
  // this length moves forward on malformed text too. A Thai letter begins with E0 and takes three
  // bytes.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

// Owns the three HarfBuzz handles and releases them in the reverse order of their making. The
// destroy calls accept null, so Load may return early with only some of them set.
struct Typeface::Faces {
  hb_blob_t* blob = nullptr;
  hb_face_t* face = nullptr;
  hb_font_t* font = nullptr;
  ~Faces() {
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
};

// Defined here because the unique_ptr to Faces needs the complete type to delete it, and the
// header only declares it.
Typeface::~Typeface() = default;

std::shared_ptr<const Typeface> Typeface::Load(const std::string& path, std::string& error) {
  std::shared_ptr<Typeface> typeface(new Typeface);
  if (!ReadOutsideFile(path, LargestFace, typeface->bytes_, error)) return nullptr;
  auto faces = std::make_unique<Faces>();
  // The blob points into bytes_ without copying, so that string must not change or move while the
  // face lives. bytes_ is declared before faces_ and therefore outlives it.
  faces->blob = hb_blob_create(typeface->bytes_.data(),
                               static_cast<unsigned>(typeface->bytes_.size()),
                               HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  faces->face = hb_face_create(faces->blob, 0);
  // HarfBuzz answers unusable data with an empty face, not null, so the glyph count is what tells
  // a font from another file.
  if (hb_face_get_glyph_count(faces->face) == 0) {
    error = "the typeface " + path + " holds no face";
    return nullptr;
  }
  const unsigned upem = hb_face_get_upem(faces->face);
  faces->font = hb_font_create(faces->face);
  // With the scale set to the em, every position HarfBuzz returns is in font units; Shape, InkLeft
  // and Advance rely on this when they divide by unitsPerEm.
  hb_font_set_scale(faces->font, static_cast<int>(upem), static_cast<int>(upem));

  TypefaceMetrics& metrics = typeface->metrics_;
  metrics.unitsPerEm = static_cast<int>(upem);
  hb_position_t value = 0;
  // A metric the face does not give keeps its default of 0.
  if (hb_ot_metrics_get_position(faces->font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &value))
    metrics.ascender = value;
  if (hb_ot_metrics_get_position(faces->font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &value))
    metrics.descender = value;
  if (hb_ot_metrics_get_position(faces->font, HB_OT_METRICS_TAG_CAP_HEIGHT, &value))
    metrics.capHeight = value;
  hb_blob_t* head = hb_face_reference_table(faces->face, HB_TAG('h', 'e', 'a', 'd'));
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(head, &length);
  // The bounding box is four 16-bit values at offsets 36 to 43 of the head table, so a table
  // shorter than 44 bytes leaves the box at zeros.
  if (length >= 44)
    for (int i = 0; i < 4; ++i) metrics.box[i] = BigEndian16(bytes + 36 + 2 * i);
  hb_blob_destroy(head);

  char name[128] = {0};
  unsigned size = sizeof name;
  hb_ot_name_get_utf8(faces->face, HB_OT_NAME_ID_FONT_FAMILY, hb_language_from_string("en", -1),
                      &size, name);
  for (const char* c = name; *c; ++c)
    if (*c != ' ') typeface->name_.push_back(*c);
  if (typeface->name_.empty()) typeface->name_ = "Typeface";
  typeface->faces_ = std::move(faces);
  return typeface;
}

ShapedRun Typeface::Shape(const std::string& text, double size) const {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0,
                     static_cast<int>(text.size()));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_THAI);
  hb_buffer_set_language(buffer, hb_language_from_string("th", -1));
  hb_shape(faces_->font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const double scale = size / metrics_.unitsPerEm;

  ShapedRun run;
  double pen = 0;
  // An offset shifts only its own glyph, while the advance moves the pen for those after it. At
  // size 16 with 1000 units to the em, an advance of 500 adds 8 to the width.
  for (unsigned i = 0; i < count; ++i) {
    run.glyphs.push_back({infos[i].codepoint, (pen + positions[i].x_offset) * scale,
                          positions[i].y_offset * scale});
    pen += positions[i].x_advance;
  }
  run.width = pen * scale;

  // The text each glyph stands for: a cluster of one glyph stands for the whole cluster; in a
  // cluster the face drew with several glyphs (SARA AM as NIKHAHIT and SARA AA), each glyph that
  // is a letter's own glyph stands for that letter.
  for (unsigned i = 0; i < count;) {
    unsigned j = i;
    while (j < count && infos[j].cluster == infos[i].cluster) ++j;
    // Cluster values are byte offsets into text, so a cluster ends at the smallest larger value,
    // or at the end of the text. With clusters 0, 0, 6 in 9 bytes, the first covers bytes 0 to 5.
    unsigned end = static_cast<unsigned>(text.size());
    for (unsigned k = 0; k < count; ++k)
      if (infos[k].cluster > infos[i].cluster && infos[k].cluster < end) end = infos[k].cluster;
    const std::string cluster = text.substr(infos[i].cluster, end - infos[i].cluster);
    if (j - i == 1) {
      run.texts.emplace_back(infos[i].codepoint, cluster);
    } else {
      for (std::size_t at = 0; at < cluster.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(cluster[at]));
        // This buffer is never shaped: it only decodes one letter, and its info still holds the
        // Unicode value, which the nominal glyph lookup needs. A letter whose own glyph is not in
        // the cluster adds no text.
        hb_buffer_t* letter = hb_buffer_create();
        hb_buffer_add_utf8(letter, cluster.data() + at, static_cast<int>(length), 0,
                           static_cast<int>(length));
        unsigned n = 0;
        const hb_glyph_info_t* codepoints = hb_buffer_get_glyph_infos(letter, &n);
        hb_codepoint_t glyph = 0;
        if (n == 1 && hb_font_get_nominal_glyph(faces_->font, codepoints[0].codepoint, &glyph))
          for (unsigned k = i; k < j; ++k)
            if (infos[k].codepoint == glyph) run.texts.emplace_back(glyph, cluster.substr(at, length));
        hb_buffer_destroy(letter);
        at += length;
      }
    }
    i = j;
  }
  hb_buffer_destroy(buffer);
  return run;
}

// Negative when the ink starts left of the origin; 0 when the face has no extents for the glyph.
double Typeface::InkLeft(unsigned glyph, double size) const {
  hb_glyph_extents_t extents{};
  if (!hb_font_get_glyph_extents(faces_->font, glyph, &extents)) return 0;
  return extents.x_bearing * size / metrics_.unitsPerEm;
}

int Typeface::Advance(unsigned glyph) const {
  // Adding 0.5 before the cast rounds to the nearest: 1229 units of a 2048-unit em are 600.1,
  // giving 600.
  return static_cast<int>(hb_font_get_glyph_h_advance(faces_->font, glyph) * 1000.0 /
                              metrics_.unitsPerEm + 0.5);
}

std::string Typeface::Subset(const std::set<unsigned>& glyphs) const {
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  if (!input) return {};
  // The set belongs to the input and is freed with it, so it is not destroyed here.
  hb_set_t* kept = hb_subset_input_glyph_set(input);
  for (const unsigned glyph : glyphs) hb_set_add(kept, glyph);
  // Glyph numbers stay as they are, so the document's codes are the glyph numbers themselves.
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
  // A document places its glyphs itself: the face's layout tables are of no use in it.
  hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (const hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'),
                             HB_TAG('G', 'D', 'E', 'F'), HB_TAG('k', 'e', 'r', 'n')})
    hb_set_add(dropped, tag);
  hb_face_t* subset = hb_subset_or_fail(faces_->face, input);
  hb_subset_input_destroy(input);
  if (!subset) return {};
  hb_blob_t* blob = hb_face_reference_blob(subset);
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  // Copied before the blob is released, since data points into the blob.
  std::string bytes(data, length);
  hb_blob_destroy(blob);
  hb_face_destroy(subset);
  return bytes;
}

std::string FindTypeface() {
  const std::string name = "Laksaman.ttf";
  std::vector<std::string> places;
  if (const std::string shipped = InstalledDataFolder(); !shipped.empty())
    places.push_back(shipped + "/" + name);
  // Debian's fonts-tlwg-laksaman-ttf.
  places.push_back("/usr/share/fonts/truetype/tlwg/" + name);
  // The first regular file wins, so a shipped copy goes before the system's. Its contents are not
  // checked here; Load does that.
  for (const std::string& place : places)
    if (host::LookThrough(place).kind == host::Kind::Regular) return place;
  return {};
}

}  // namespace tabian
