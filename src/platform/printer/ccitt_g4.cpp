// libtiff's fax coder on a TIFF kept in memory: the image's one strip is the G4 stream.
#include "platform/printer/ccitt_g4.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>

namespace tabian {

namespace {

// The TIFF libtiff writes, in memory.
struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  // Read and Write share this position. It may stand past the end: Read then gives 0, and Write
  // fills the gap with zeros.
  std::uint64_t at = 0;
};

MemoryFile& Of(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

tmsize_t Read(thandle_t handle, void* data, tmsize_t size) {
  MemoryFile& file = Of(handle);
  if (size <= 0 || file.at >= file.bytes.size()) return 0;
  // A read near the end is cut short: with 10 bytes held and the position at 8, a request for 4
  // gives 2.
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(size),
                                                  file.bytes.size() - file.at);
  std::memcpy(data, file.bytes.data() + file.at, count);
  file.at += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t Write(thandle_t handle, void* data, tmsize_t size) {
  MemoryFile& file = Of(handle);
  if (size <= 0) return 0;
  const std::size_t count = static_cast<std::size_t>(size);
  // Grows only when the write passes the end, so going back to patch earlier bytes keeps what
  // follows them.
  if (file.bytes.size() < file.at + count) file.bytes.resize(file.at + count);
  std::memcpy(file.bytes.data() + file.at, data, count);
  file.at += count;
  return size;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = Of(handle);
  // Any whence but SEEK_CUR and SEEK_END counts from the start.
  const std::uint64_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0;
  file.at = base + offset;
  return file.at;
}

// Nothing to free: the MemoryFile is CodeG4's own local, and its bytes are read after TIFFClose.
int Close(thandle_t) { return 0; }
toff_t Size(thandle_t handle) { return Of(handle).bytes.size(); }
// 0 says the file cannot be mapped, so libtiff goes through Read.
int Map(thandle_t, void**, toff_t*) { return 0; }
void Unmap(thandle_t, void*, toff_t) {}

// libtiff's messages would go to standard error; a failure is answered with false instead.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

bool CodeG4(const std::uint8_t* bits, int width, int height, int rowBytes,
            std::vector<std::uint8_t>& out) {
  // Cleared before the first check, so each failing return leaves it empty.
  out.clear();
  // Rows must be packed to the byte: a width of 10 needs a rowBytes of 2.
  if (width <= 0 || height <= 0 || rowBytes != (width + 7) / 8) return false;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) return false;
  TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
  MemoryFile file;
  TIFF* tiff = TIFFClientOpenExt("page", "wm", &file, Read, Write, Seek, Close, Size, Map, Unmap,
                                 options);
  TIFFOpenOptionsFree(options);
  if (tiff == nullptr) return false;
  bool coded = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width)) &&
               TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height)) &&
               TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1) &&
               TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1) &&
               TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
               TIFFSetField(tiff, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB) &&
               // A set bit is black, as the page holds it.
               TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE) &&
               TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4) &&
               TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(height));
  const std::uint64_t headerEnd = file.bytes.size();
  // ROWSPERSTRIP equals the height, so strip 0 takes the whole picture in one call.
  coded = coded && TIFFWriteEncodedStrip(tiff, 0, const_cast<std::uint8_t*>(bits),
                                         static_cast<tmsize_t>(rowBytes) * height) >= 0;
  std::uint64_t* offsets = nullptr;
  std::uint64_t* counts = nullptr;
  coded = coded && TIFFGetField(tiff, TIFFTAG_STRIPOFFSETS, &offsets) &&
          TIFFGetField(tiff, TIFFTAG_STRIPBYTECOUNTS, &counts) && offsets != nullptr &&
          counts != nullptr;
  // The two arrays belong to libtiff and go with TIFFClose, so their values are copied first.
  const std::uint64_t offset = coded ? offsets[0] : 0, count = coded ? counts[0] : 0;
  // Closing also runs after a failure, to release the handle. It can append the TIFF directory
  // behind the strip, which is why the copy below stops at offset + count, not at the end of the
  // bytes.
  TIFFClose(tiff);
  if (!coded || offset < headerEnd || offset + count > file.bytes.size()) return false;
  out.assign(file.bytes.begin() + static_cast<std::ptrdiff_t>(offset),
             file.bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
  return true;
}

}  // namespace tabian
