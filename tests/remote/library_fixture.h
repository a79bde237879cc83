// A small library database for the tests: the tables sys, zuo and poem as the service holds them,
// with a few rows (UTF-8, like the built-in library).
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace nwb::test {

// Writes the library to `file`. `withSys` leaves out the sys table when false (as in the built-in
// library, whose update notice comes from elsewhere). `latestVersion` is sys's gonggao3 row
// (left out when empty).
inline void writeLibraryFixture(const std::filesystem::path& file, bool withSys = true,
                                const std::string& latestVersion = "0.0",
                                const std::string& downloadPage = "https://example.org/download") {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string sql =
        "CREATE TABLE zuo (zuo TEXT, z_id INTEGER, n_id INTEGER);"
        "INSERT INTO zuo VALUES ('李白', 1, 6), ('杜甫', 2, 6), ('苏轼', 1, 7);"
        "CREATE TABLE poem (id1 INTEGER, id2 INTEGER, title TEXT, content TEXT);"
        "INSERT INTO poem VALUES (6, 1, '静夜思', "
        "'床前明月光，疑是地上霜。<br>举头望明月，低头思故乡。<br>'),"
        " (6, 1, '月下独酌', '花间一壶酒，独酌无相亲。<br>'),"
        " (6, 2, '春望', '国破山河在，城春草木深。<br>'),"
        " (7, 1, 'it''s 水调歌头', '明月几时有？把酒问青天。<br>');";
    if (withSys) {
        sql += "CREATE TABLE sys (gongneng TEXT, zhuangtai TEXT);";
        if (!latestVersion.empty()) sql += "INSERT INTO sys VALUES ('gonggao3', '" + latestVersion + "');";
        sql += "INSERT INTO sys VALUES ('gonggao4', '" + downloadPage + "');";
    }
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace nwb::test
