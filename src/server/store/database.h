#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/json/record.h"
#include "platform/storage/files.h"

namespace vorn {

/// One row of a result. It is a JSON object with the columns' names as keys, so it can be read as a record. A
/// column declared BOOLEAN reads as a flag, and one declared JSON_TEXT as the value it holds.
struct Row {
  /// Empty for NULL. A blob reads as its bytes.
  std::string Text(std::string_view column) const { return Has(column) ? json[column].AsText() : ""; }
  /// 0 for NULL.
  int64_t Integer(std::string_view column) const { return Has(column) ? json[column].AsInteger() : 0; }
  bool Flag(std::string_view column) const { return json[column] == true || json[column] == 1; }
  bool Has(std::string_view column) const { return !json[column].IsNull(); }
  /// The columns that are keys of the record.
  template <JsonRecord Record>
  Record As() const {
    Record record;
    ReadJson(json, record);
    return record;
  }

  Json json;
};

template <JsonRecord Record>
std::vector<Record> RowsAs(const std::vector<Row>& rows) {
  std::vector<Record> records;
  records.reserve(rows.size());
  for (const Row& row : rows) records.push_back(row.As<Record>());
  return records;
}

/// The text of a statement. It has to be a literal, so a value can only ever reach it as a bound parameter.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

/// The one database of a data folder. Any thread may use it: they take turns.
class Database {
 public:
  /// Opens or makes the file and brings its schema up to date. Throws, with a sentence for the operator, when it is
  /// damaged or from a newer version.
  explicit Database(const Path& file);
  ~Database();

  /// Runs `work` with the database to itself, and keeps all of its changes or, if it throws, none. Inside another
  /// transaction it is simply a part of that.
  void Transact(const std::function<void()>& work);

  template <class... Values>
  std::vector<Row> All(Sql sql, const Values&... values) {
    return Execute(sql, {Parameter(values)...});
  }
  template <class... Values>
  std::optional<Row> First(Sql sql, const Values&... values) {
    std::vector<Row> rows = All(sql, values...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
  }
  template <class... Values>
  void Run(Sql sql, const Values&... values) {
    All(sql, values...);
  }

 private:
  using Value = std::variant<std::nullptr_t, int64_t, std::string, ByteSpan>;

  template <class T>
  static Value Parameter(const T& value) {
    if constexpr (requires { value.has_value(); }) {
      return value ? Parameter(*value) : nullptr;
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else if constexpr (std::is_same_v<T, Json>) {
      return value.Dump();
    } else {
      return ByteSpan(value);
    }
  }

  std::vector<Row> Execute(Sql sql, std::initializer_list<Value> values);

  struct Connection;
  std::unique_ptr<Connection> connection;
};

/// `prefix`, "_" and 12 random letters and digits.
std::string NewId(std::string_view prefix);
/// Letters and digits from the secure source.
std::string RandomWord(size_t length);
/// UTC as "2024-05-01T09:30:00.250Z". Every stored time has this form, so times compare as texts.
std::string Timestamp(std::chrono::seconds fromNow = {});

}  // namespace vorn
