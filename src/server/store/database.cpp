/*
 * Runs all SQL of the store over one SQLite connection and turns result rows into JSON objects.
 * The constructor opens the file, checks it and brings its schema up to date before any other call
 * can reach it. All, First and Run end in Execute, which compiles each statement once and keeps it
 * for the next call. A mutex in Connection guards the connection, the kept statements and the
 * transaction flag; Transact holds it for the whole of its work.
 */
#include "server/store/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/chrono.h>

#include "platform/crypto/crypto.h"
#include "server/store/schema.h"

namespace vorn {
namespace {

// How long SQLite waits for a lock that another connection holds on the file before the statement
// fails.
constexpr int kBusyMilliseconds = 10'000;
constexpr size_t kIdLength = 12;

/// A compiled statement and how its columns read.
struct Prepared {
  Prepared(SQLite::Database& database, const char* sql) : statement(database, sql) {
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      try {
        declaredTypes.emplace_back(statement.getColumnDeclaredType(i));
      } catch (const SQLite::Exception&) {
        declaredTypes.emplace_back();  // An expression has none.
      }
    }
  }

  // The order of the tests matters. NULL comes first, so an absent JSON_TEXT, such as `placedPose`
  // of an unplaced building, is never parsed. BOOLEAN comes before the integer test, or a flag
  // would read as a number.
  Json Read(int index) {
    const SQLite::Column column = statement.getColumn(index);
    if (column.isNull()) return {};
    if (declaredTypes[index] == "BOOLEAN") return column.getInt() != 0;
    if (declaredTypes[index] == "JSON_TEXT") return Json::Parse(column.getString());
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    return column.getString();
  }

  SQLite::Statement statement;
  std::vector<std::string> declaredTypes;
};

}  // namespace

struct Database::Connection {
  explicit Connection(const Path& file)
      : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    // A commit is in the log before it returns, so it outlives the process. A power cut can lose the last few.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    // With the limit of 1 the check gives a single row: "ok" or the first problem found. The short
    // message becomes the end of the sentence that the Database constructor builds.
    if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") throw std::runtime_error("it is damaged");
    Migrate();
  }

  // The version is the number of steps already run, and a new file has 0. With one step in the
  // list, a new file runs that step and ends at version 1.
  void Migrate() {
    const auto steps = SchemaSteps();
    const size_t version = database.execAndGet("PRAGMA user_version").getUInt();
    // This has to come before `subspan`, whose offset must not pass the end of the list.
    if (version > steps.size()) throw std::runtime_error("it was written by a newer version");
    if (version == steps.size()) return;
    SQLite::Transaction transaction(database);
    for (const char* step : steps.subspan(version)) database.exec(step);
    database.exec(fmt::format("PRAGMA user_version = {}", steps.size()));
    transaction.commit();
  }

  // Recursive, because Transact keeps it locked while its work calls Execute on the same thread.
  std::recursive_mutex turn;
  // Declared before `statements` so that it is destroyed after them: the compiled statements must
  // be finalized before the connection closes.
  SQLite::Database database;
  /// By the address of the literal.
  std::unordered_map<const char*, Prepared> statements;
  // Read and written with `turn` held, so a thread that sees it set is the one inside the
  // transaction.
  bool inTransaction = false;
};

Database::Database(const Path& file) try : connection(std::make_unique<Connection>(file)) {
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("Cannot use the database {}: {}", file.string(), error.what()));
}

// Defined here because the unique_ptr needs the complete Connection to delete it.
Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
  const std::scoped_lock turn(connection->turn);
  // An inner call has no rollback of its own. Its exception must travel on to the outermost call;
  // if the outer work catches it, the inner changes made so far are committed with the rest.
  if (connection->inTransaction) return work();
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
  // not halfway through the work. If this throws, the flag is still false and there is nothing to
  // roll back.
  Run("BEGIN IMMEDIATE");
  connection->inTransaction = true;
  try {
    work();
    Run("COMMIT");
    connection->inTransaction = false;
  } catch (...) {
    connection->inTransaction = false;
    connection->database.tryExec("ROLLBACK");  // Some errors have rolled back already.
    throw;
  }
}

std::vector<Row> Database::Execute(Sql sql, std::initializer_list<Value> values) {
  const std::scoped_lock turn(connection->turn);
  // The address can serve as the key because Sql accepts literals alone, which live as long as the
  // program. The same text written in two places may be compiled twice, which does no harm.
  Prepared& prepared = connection->statements.try_emplace(sql.text, connection->database, sql.text).first->second;
  SQLite::Statement& statement = prepared.statement;
  const auto release = [](SQLite::Statement* used) {
    used->tryReset();
    used->clearBindings();
  };
  // Resets the statement on every way out, exceptions included, and before the lock is released.
  // The bindings must be cleared since they point into `values`, which ends with the call. The
  // deleter uses tryReset because a plain reset would throw the last error again.
  const std::unique_ptr<SQLite::Statement, decltype(release)> inUse(&statement);

  // SQLite counts parameters from 1. A null value matches none of the branches and stays NULL, as
  // the bindings were cleared after the last use.
  int index = 0;
  for (const Value& value : values) {
    ++index;
    if (const auto* number = std::get_if<int64_t>(&value)) statement.bind(index, *number);
    if (const auto* text = std::get_if<std::string>(&value)) statement.bindNoCopy(index, *text);
    if (const auto* blob = std::get_if<ByteSpan>(&value)) {
      const void* start = blob->empty() ? "" : AsText(*blob).data();  // A null pointer would bind NULL.
      statement.bindNoCopy(index, start, static_cast<int>(blob->size()));
    }
  }

  std::vector<Row> rows;
  // Stepping runs to the end even when First wants one row, so an UPDATE with RETURNING is always
  // completed.
  while (statement.executeStep()) {
    Json::Object columns;
    columns.reserve(prepared.declaredTypes.size());
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      columns.emplace_back(statement.getColumnName(i), prepared.Read(i));
    }
    rows.push_back({std::move(columns)});
  }
  return rows;
}

std::string RandomWord(size_t length) {
  std::string word;
  while (word.size() < length) {
    // Three bytes make four Base64 characters, so a length of 12 gives 48 characters without
    // padding. About 1 in 32 is dropped as '+' or '/', so a second round is rarely needed.
    std::string more = ToBase64(SecureRandomBytes(3 * length));
    std::erase_if(more, [](char c) { return c == '+' || c == '/'; });
    word += more;
  }
  return word.substr(0, length);
}

std::string NewId(std::string_view prefix) { return fmt::format("{}_{}", prefix, RandomWord(kIdLength)); }

std::string Timestamp(std::chrono::seconds fromNow) {
  using namespace std::chrono;
  const auto time = system_clock::now() + fromNow;
  // The milliseconds are padded to three digits, 7 becoming "007", because texts of unequal width
  // would not sort as times.
  const auto fraction = floor<milliseconds>(time) - floor<seconds>(time);
  return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(system_clock::to_time_t(time)), fraction.count());
}

}  // namespace vorn
