/*
 * Writes a 44-byte header and then the samples into one string, low byte first as the format
 * requires, whatever the machine's own byte order.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {
namespace {

void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string encodeWav(const Track& track) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(track.size() * 2);
  const std::uint32_t rate = static_cast<std::uint32_t>(track.rate());
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // This size leaves out the 8 bytes of the RIFF tag and the size field itself, hence 36 rather
  // than 44.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);        // fmt chunk size
  put16(out, 1);         // PCM
  put16(out, 1);         // mono
  put32(out, rate);
  put32(out, rate * 2);  // bytes per second
  put16(out, 2);         // block align
  put16(out, 16);        // bits per sample
  out += "data";
  put32(out, dataBytes);
  for (float s : track.samples()) {
    const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
    // Scaling by 32767 keeps both extremes in range: -1 becomes -32767, stored as the bytes 01 80.
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
  }
  return out;
}

}  // namespace synth
