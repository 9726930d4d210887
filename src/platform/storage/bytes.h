#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorn {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

template <class T>
concept ByteNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads bytes that nobody vouches for. A read past the end gives zeros or nothing and fails the reader for good,
/// so a parser reads on and asks Ok() once.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes, std::endian byteOrder = std::endian::little) : rest(bytes), order(byteOrder) {}

  template <ByteNumber T>
  T Read() {
    const ByteSpan source = ReadBytes(sizeof(T));
    if (source.empty()) return {};
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, source.data(), sizeof(T));
    if (order != std::endian::native) std::reverse(raw, raw + sizeof(T));
    return std::bit_cast<T>(raw);
  }

  /// A view into the source. A negative count fails.
  ByteSpan ReadBytes(int64_t count) {
    if (!Expect(count)) return {};
    const ByteSpan taken = rest.first(static_cast<size_t>(count));
    rest = rest.subspan(taken.size());
    return taken;
  }
  std::string ReadText(int64_t byteCount) { return std::string(AsText(ReadBytes(byteCount))); }

  /// Fails unless `count` items of `itemSize` bytes are left. Ask before reserving room for a stored count.
  bool Expect(int64_t count, size_t itemSize = 1) {
    if (count < 0 || static_cast<uint64_t>(count) > rest.size() / itemSize) Fail();
    return ok;
  }
  void Fail() {
    ok = false;
    rest = {};
  }

  bool Ok() const { return ok; }
  bool AtEnd() const { return rest.empty(); }
  size_t Remaining() const { return rest.size(); }

 private:
  ByteSpan rest;
  std::endian order;
  bool ok = true;
};

class ByteWriter {
 public:
  explicit ByteWriter(std::endian byteOrder = std::endian::little) : order(byteOrder) {}

  /// The stored type is always spelt out: `Write<int32_t>(list.size())`.
  template <ByteNumber T>
  void Write(std::type_identity_t<T> value) {
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    if (order != std::endian::native) std::reverse(raw, raw + sizeof(T));
    WriteBytes(raw);
  }
  void WriteBytes(ByteSpan source) { bytes.insert(bytes.end(), source.begin(), source.end()); }
  /// The text's bytes alone, with no length and no terminator.
  void WriteText(std::string_view text) { WriteBytes(AsBytes(text)); }

  void Reserve(size_t total) { bytes.reserve(total); }
  size_t Size() const { return bytes.size(); }
  /// Leaves the writer empty.
  Bytes Take() { return std::move(bytes); }

 private:
  Bytes bytes;
  std::endian order;
};

}  // namespace vorn
