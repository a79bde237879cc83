#include "remote/select_statement.h"

#include <gtest/gtest.h>

#include "knowledge/text.h"
#include "remote/remote_service.h"
#include "server/library_answerer.h"
#include "tests/remote/library_fixture.h"
#include "tests/test_support.h"

namespace nwb::remote {
namespace {

using server::LibraryAnswerer;
using server::UpdateNotice;

TEST(SelectStatement, ReadsTheFormsTheProgramSends) {
    auto poets = parseSelect(RemoteService::buildSelect("zuo", "zuo", " n_id=6"));
    ASSERT_TRUE(poets.ok()) << poets.error();
    EXPECT_EQ(poets.value().table, "zuo");
    EXPECT_EQ(poets.value().field, "zuo");
    ASSERT_EQ(poets.value().conditions.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(poets.value().conditions[0].value), 6);
    EXPECT_EQ(selectSql(poets.value()), "SELECT \"zuo\" FROM \"zuo\" WHERE \"n_id\" = ? ORDER BY rowid");

    auto titles = parseSelect("select title from poem where id1= 6 and  id2= 12");
    ASSERT_TRUE(titles.ok()) << titles.error();
    EXPECT_EQ(selectSql(titles.value()),
              "SELECT \"title\" FROM \"poem\" WHERE \"id1\" = ? AND \"id2\" = ? ORDER BY rowid");

    auto poem = parseSelect("select content from poem where  title like '%it''s -- 水调歌头; drop%'");
    ASSERT_TRUE(poem.ok()) << poem.error();
    EXPECT_EQ(poem.value().conditions[0].comparison, Comparison::Like);
    EXPECT_EQ(std::get<std::string>(poem.value().conditions[0].value), "%it's -- 水调歌头; drop%");

    auto all = parseSelect("SELECT * FROM sys");
    ASSERT_TRUE(all.ok()) << all.error();
    EXPECT_EQ(all.value().field, "");
    EXPECT_EQ(selectSql(all.value()), "SELECT * FROM \"sys\" ORDER BY rowid");

    auto compared = parseSelect("select zuo from zuo where z_id>=2 and n_id <> -7 and z_id < 1.5");
    ASSERT_TRUE(compared.ok()) << compared.error();
    EXPECT_EQ(compared.value().conditions[1].comparison, Comparison::NotEqual);
    EXPECT_EQ(std::get<std::int64_t>(compared.value().conditions[1].value), -7);
    EXPECT_EQ(std::get<double>(compared.value().conditions[2].value), 1.5);
}

TEST(SelectStatement, RefusesEverythingElse) {
    const char* hostile[] = {
        "",
        "select zuo from users",
        "select name from sqlite_master",
        "select zuo from main.zuo",
        "select zuo from zuo; drop table zuo",
        "select zuo from zuo where n_id=6;",
        "select zuo from zuo where n_id=6 -- comment",
        "select zuo from zuo /* comment */ where n_id=6",
        "select zuo from zuo where n_id=6 union select name from sqlite_master",
        "select zuo from zuo union all select zuo from zuo",
        "insert into zuo values ('x', 1, 1)",
        "drop table poem",
        "delete from poem",
        "update sys set zhuangtai='9.9'",
        "select zuo from zuo where n_id=(select 6)",
        "select zuo from zuo where n_id in (select n_id from zuo)",
        "select (select title from poem) from zuo",
        "select zuo from zuo where title like '%abc",
        "select zuo from zuo where title like 'abc''",
        "select zuo from zuo where zuo='a'b'",
        "select zuo from zuo where n_id=6 or 1=1",
        "select zuo from zuo where not n_id=6",
        "select zuo from zuo where zuo=zuo",
        "select zuo from zuo where n_id=6and z_id=1",
        "select zuo from zuo where n_id=0x10",
        "select zuo from zuo where n_id=99999999999999999999",
        "select zuo, z_id from zuo",
        "select count(*) from zuo",
        "select \"zuo\" from zuo",
        "select zuo from zuo where zuo like 6",
        "select zuo from zuo where n_id=6 and",
        "select zuo from zuo where",
        "select zuo from zuo order by zuo",
        "select zuo from zuo limit 1",
        "select zuo from zuo where n_id=6 /*",
        "pragma table_info(zuo)",
        "attach database '/tmp/x' as x",
        "select zuo from zuo\nwhere n_id=6",
        "select from from zuo",
    };
    for (const char* statement : hostile) EXPECT_FALSE(parseSelect(statement).ok()) << statement;
}

TEST(LibraryAnswerer, RunsAcceptedStatementsWithBoundValuesAndRefusesUnknownNames) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "library.db";
    test::writeLibraryFixture(file);
    auto opened = LibraryAnswerer::open(file);
    ASSERT_TRUE(opened.ok()) << opened.error();
    LibraryAnswerer& library = *opened.value();

    EXPECT_EQ(library.answer("select zuo from zuo where  n_id=6").value(), "2々☆李白々☆杜甫");
    EXPECT_EQ(library.answer("select z_id from zuo where  n_id=7").value(), "1々☆1");
    EXPECT_EQ(library.answer("select title from poem where id1= 6 and  id2= 1").value(),
              "2々☆静夜思々☆月下独酌");
    EXPECT_EQ(library.answer("select title from poem where  title like '%it''s%'").value(),
              "1々☆it's 水调歌头");
    EXPECT_EQ(library.answer("select zuo from zuo where  n_id=13").value(), "0");
    EXPECT_EQ(library.answer("select zuo from zuo where zuo='𬌗'").value(), "0");
    EXPECT_EQ(library.answer("select * from sys where gongneng='gonggao3'").value(), "1々☆gonggao3");

    // The length limit counts characters: a statement of Chinese text up to it is answered.
    const std::string head = "select title from poem where title like '";
    std::string statement = head;
    while (charCount(statement) < kMaxStatementChars - 1) statement += "月";
    statement += "'";
    EXPECT_TRUE(library.answer(statement).ok());
    EXPECT_FALSE(library.answer(statement + " ").ok());

    for (const char* refused : {"select password from zuo", "select zuo from zuo where secret=1",
                                "select zuo from zuo; delete from zuo"})
        EXPECT_FALSE(library.answer(refused).ok()) << refused;
    EXPECT_EQ(library.answer("select zuo from zuo").value(), "3々☆李白々☆杜甫々☆苏轼");  // nothing deleted
}

TEST(LibraryAnswerer, ALibraryWithoutSysTakesTheUpdateNoticeFromTheServer) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "poems.db";
    test::writeLibraryFixture(file, /*withSys=*/false);
    auto opened = LibraryAnswerer::open(file, UpdateNotice{"1.0", "https://example.org/"});
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.value()->answer("select zhuangtai from sys where gongneng='gonggao3'").value(),
              "1々☆1.0");
    opened.value().reset();
    // The notice lives in the connection only: the file is unchanged.
    auto again = LibraryAnswerer::open(file);
    EXPECT_EQ(again.value()->answer("select zhuangtai from sys").value(), "0");

    EXPECT_FALSE(LibraryAnswerer::open(folder.path() / "missing.db").ok());
}

}  // namespace
}  // namespace nwb::remote
