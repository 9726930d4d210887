#include "voxel/run_length.h"

namespace vorn {
namespace {

constexpr uint8_t kShortRun = 254;
constexpr uint8_t kLongRun = 255;
constexpr int kShortRunLimit = 255;

/// One record: how many bytes it spans in the code, and what it decodes to.
struct RleRecord {
  size_t codeLength = 0;
  size_t count = 0;
  uint8_t value = 0;  ///< For runs.
  bool run = false;
};

/// The record at `at`, or nothing when it runs past the end.
std::optional<RleRecord> RecordAt(ByteSpan code, size_t at) {
  const uint8_t control = code[at];
  const size_t left = code.size() - at - 1;
  if (control == kShortRun) {
    if (left < 2) return {};
    return RleRecord{3, code[at + 1], code[at + 2], true};
  }
  if (control == kLongRun) {
    if (left < 3) return {};
    return RleRecord{4, static_cast<size_t>(code[at + 1] | code[at + 2] << 8), code[at + 3], true};
  }
  if (left < control) return {};
  return RleRecord{1u + control, control};
}

}  // namespace

Bytes EncodeRLE(ByteSpan bytes) {
  Bytes out;
  out.reserve(bytes.size());
  size_t i = 0, pending = 0;
  const auto flush = [&] {
    out.push_back(static_cast<uint8_t>(i - pending));
    out.insert(out.end(), bytes.begin() + pending, bytes.begin() + i);
    pending = i;
  };
  while (i < bytes.size()) {
    size_t run = 1;
    while (run < kRleMaxRun && i + run < bytes.size() && bytes[i + run] == bytes[i]) ++run;
    if (i - pending > kRleMaxLiteral - 1 || (run >= kRleMinRun && i > pending)) flush();
    if (run < kRleMinRun) {
      ++i;
      continue;
    }
    if (run <= kShortRunLimit) {
      out.insert(out.end(), {kShortRun, static_cast<uint8_t>(run), bytes[i]});
    } else {
      out.insert(out.end(), {kLongRun, static_cast<uint8_t>(run & 0xFF), static_cast<uint8_t>(run >> 8), bytes[i]});
    }
    i += run;
    pending = i;
  }
  if (i > pending) flush();
  return out;
}

Bytes DecodeRLE(ByteSpan bytes, size_t size, size_t offset, size_t datalen) {
  Bytes out;
  out.reserve(size);
  if (offset >= bytes.size()) return out;
  const size_t end = offset + std::min(datalen, bytes.size() - offset);
  for (size_t at = offset; at < end;) {
    const auto record = RecordAt(bytes, at);
    if (!record) break;
    if (record->run) {
      out.insert(out.end(), record->count, record->value);
    } else {
      out.insert(out.end(), bytes.begin() + at + 1, bytes.begin() + at + 1 + record->count);
    }
    at += record->codeLength;
  }
  return out;
}

std::optional<uint64_t> DecodedLength(ByteSpan code) {
  uint64_t total = 0;
  for (size_t at = 0; at < code.size();) {
    const auto record = RecordAt(code, at);
    if (!record) return {};
    total += record->count;
    at += record->codeLength;
  }
  return total;
}

}  // namespace vorn
