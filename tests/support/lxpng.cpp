/*
 * Encodes a pixel buffer as a minimal PNG: 8-bit RGB, rows left unfiltered, all the image data
 * compressed with zlib into one IDAT chunk, and the file written atomically. PutBE32 and PutChunk
 * frame each chunk with its length and CRC, and WritePng builds the raw rows, compresses them, and
 * adds the signature and the IHDR, IDAT and IEND chunks.
 */
#include "support/lxpng.h"

#include <zlib.h>

#include "base/lxfiles.h"

namespace lx::test {

namespace {

// PNG stores integers most significant byte first, so 300 is written as 00 00 01 2C.
void PutBE32(std::string& out, uint32_t v) {
  out += static_cast<char>(v >> 24 & 0xFF);
  out += static_cast<char>(v >> 16 & 0xFF);
  out += static_cast<char>(v >> 8 & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

// Length, type, data and the CRC-32 of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBE32(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  // The CRC covers the type and the data but not the length.
  PutBE32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                           static_cast<uInt>(body.size()))));
}

}  // namespace

bool WritePng(const std::string& path, int32_t width, int32_t height,
              const std::vector<TLxColor>& pixels) {
  // Returns false for a non-positive size or a buffer with fewer than width * height pixels. Any
  // extra pixels are ignored.
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
    return false;
  // Each row: filter byte 0 (none), then RGB triples.
  std::string raw;
  // Each row takes one filter byte plus three bytes per pixel, so a 2 x 2 image has 2 * (1 + 6) =
  // 14 bytes.
  raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
  for (int32_t y = 0; y < height; ++y) {
    raw += '\0';
    for (int32_t x = 0; x < width; ++x) {
      const TLxColor c = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
      // The colour's lowest byte becomes red, the next green and the third blue. Anything above
      // bit 23 is dropped.
      raw += static_cast<char>(c & 0xFF);
      raw += static_cast<char>(c >> 8 & 0xFF);
      raw += static_cast<char>(c >> 16 & 0xFF);
    }
  }
  // compressBound gives the worst-case output size; compress2 then overwrites packedSize with the
  // size it actually produced.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                6) != Z_OK)
    return false;
  packed.resize(packedSize);

  // The fixed eight-byte PNG file signature.
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBE32(header, static_cast<uint32_t>(width));
  PutBE32(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit depth, RGB, deflate, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  // IEND has no data but still gets a zero length and a CRC.
  PutChunk(png, "IEND", "");
  return WriteFileAtomic(path, png);
}

}  // namespace lx::test
