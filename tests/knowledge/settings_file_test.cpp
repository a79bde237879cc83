#include "knowledge/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "knowledge/gbk_codec.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

// The GBK bytes of a UTF-8 text, as the file holds them.
std::string gbk(std::string_view utf8) { return utf8ToGbk(utf8).value(); }

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class SettingsFileTest : public ::testing::Test {
protected:
    test::TemporaryFolder folder;
    std::filesystem::path path = folder.path() / "setsoft.ini";
    SettingsFile settings{path};
};

TEST_F(SettingsFileTest, MissingFileReadsEmptyAndFirstWriteCreatesTheSectionInGbk) {
    EXPECT_EQ(settings.read(kSurnameKey), "");
    ASSERT_TRUE(settings.write(kSurnameKey, "欧阳").ok());
    EXPECT_EQ(fileBytes(path), gbk("[编辑框]\r\n编辑框_姓1=欧阳\r\n"));
    EXPECT_EQ(settings.read(kSurnameKey), "欧阳");
    EXPECT_EQ(settings.read(kBirthYearKey), "");
}

TEST_F(SettingsFileTest, WritesKeepEveryOtherLineAndLeaveNoTemporaryFiles) {
    writeBytes(path, gbk("; kept comment\n[编辑框]\n编辑框_姓1=王\n\n[其他]\nx=1\n"));
    ASSERT_TRUE(settings.write(kSurnameKey, "李").ok());
    ASSERT_TRUE(settings.write(kBirthYearKey, "2024").ok());
    ASSERT_TRUE(settings.write(kBirthMonthKey, "03").ok());
    EXPECT_EQ(fileBytes(path),
              gbk("; kept comment\n[编辑框]\n编辑框_姓1=李\n\n[其他]\nx=1\n[年月日]\n年=2024\n月=03\n"));
    EXPECT_EQ(settings.read(kBirthMonthKey), "03");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);
}

TEST_F(SettingsFileTest, LineBreaksInAValueCannotAddLines) {
    ASSERT_TRUE(settings.write(kSurnameKey, "a\r\n[x]\nb").ok());
    EXPECT_EQ(settings.read(kSurnameKey), "a  [x] b");
}

struct EditCase {
    const char* what;
    std::string before;
    std::string after;
};

class IniEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(IniEditTest, SetsTheKeyInPlace) {
    EXPECT_EQ(iniWithValue(GetParam().before, "s", "Key", "v", "\n"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniEditTest,
    ::testing::Values(
        EditCase{"replaces the first match, any letter case", "[S]\n key = old \nkey=second\n",
                 "[S]\nKey=v\nkey=second\n"},
        EditCase{"adds after the last entry, before blank lines", "[s]\na=1\n\n[t]\n",
                 "[s]\na=1\nKey=v\n\n[t]\n"},
        EditCase{"adds to a last line without a break", "[s]\na=1", "[s]\na=1\nKey=v\n"},
        EditCase{"appends a missing section", "[t]\nKey=1", "[t]\nKey=1\n[s]\nKey=v\n"},
        EditCase{"keeps CR LF of other lines", "[s]\r\nKey=1\r\nb=2\r\n", "[s]\r\nKey=v\r\nb=2\r\n"},
        EditCase{"ignores the key in another section", "Key=0\n[t]\nKey=1\n",
                 "Key=0\n[t]\nKey=1\n[s]\nKey=v\n"},
        EditCase{"a bare CR ends the last line", "[s]\na=1\r", "[s]\na=1\rKey=v\n"},
        EditCase{"bare CR line ends throughout", "[s]\rKey=1\rb=2\r", "[s]\rKey=v\rb=2\r"},
        EditCase{"a bare CR ends the last line of another section", "[t]\rb=2\r", "[t]\rb=2\r[s]\nKey=v\n"}));

struct ReadCase {
    const char* what;
    std::string content;
    std::string expected;
};

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, FindsTheValue) { EXPECT_EQ(iniValue(GetParam().content, "s", "k"), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, IniReadTest,
                         ::testing::Values(ReadCase{"blanks and quotes", "[s]\n  k =  \"a b\"  \n", "a b"},
                                           ReadCase{"first section only", "[s]\nx=1\n[t]\n[s]\nk=2\n", ""},
                                           ReadCase{"first key wins", "[S]\nK=1\nk=2\n", "1"},
                                           ReadCase{"comments are no keys", "[s]\n;k=1\n#k=2\n", ""},
                                           ReadCase{"key before any section", "k=1\n[s]\n", ""},
                                           ReadCase{"empty value", "[s]\nk=\n", ""},
                                           ReadCase{"no section header end", "[s\nk=1\n", ""}));

TEST(IniText, NamesCompareAsciiLettersInEitherCaseAndOtherCharactersExactly) {
    const std::string content = "[𬌗Ab]\nk=1\n[䶮]\nk=2\n";
    EXPECT_EQ(iniValue(content, "𬌗aB", "K"), "1");
    EXPECT_EQ(iniValue(content, "䶮", "k"), "2");
    EXPECT_EQ(iniValue(content, "𬌗", "k"), "");
}

TEST_F(SettingsFileTest, AGbkTrailByteThatLooksLikeABracketIsPartOfItsCharacter) {
    // 乚 is 0x81 0x5D in GBK: its trail byte is ']'. The file is read as characters, so the section
    // "[乚]" neither ends early nor disturbs the sections after it, and a write keeps it as it was.
    writeBytes(path, gbk("[乚]\r\nx=1\r\n[编辑框]\r\n编辑框_姓1=王\r\n"));
    EXPECT_EQ(settings.read(kSurnameKey), "王");
    ASSERT_TRUE(settings.write(kSurnameKey, "李").ok());
    EXPECT_EQ(fileBytes(path), gbk("[乚]\r\nx=1\r\n[编辑框]\r\n编辑框_姓1=李\r\n"));
}

TEST_F(SettingsFileTest, ASurnameGbkCannotHoldMakesTheFileUtf8UntilEverythingFitsAgain) {
    ASSERT_TRUE(settings.write(kGenderKey, "女").ok());
    EXPECT_EQ(fileBytes(path), gbk("[宝宝]\r\n性别=女\r\n"));  // all of it fits: GBK
    ASSERT_TRUE(settings.write(kSurnameKey, "𬌗").ok());
    EXPECT_EQ(fileBytes(path), "[宝宝]\r\n性别=女\r\n[编辑框]\r\n编辑框_姓1=𬌗\r\n");
    const SettingsFile fresh(path);
    EXPECT_EQ(fresh.read(kSurnameKey), "𬌗");
    EXPECT_EQ(fresh.read(kGenderKey), "女");

    ASSERT_TRUE(settings.write(kSurnameKey, "䶮").ok());
    EXPECT_EQ(SettingsFile(path).read(kSurnameKey), "䶮");
    ASSERT_TRUE(settings.write(kSurnameKey, "王").ok());
    EXPECT_EQ(fileBytes(path), gbk("[宝宝]\r\n性别=女\r\n[编辑框]\r\n编辑框_姓1=王\r\n"));

    // A value that is no UTF-8 (here GBK bytes) is refused and changes nothing.
    EXPECT_FALSE(settings.write(kSurnameKey, gbk("张")).ok());
    EXPECT_EQ(settings.read(kSurnameKey), "王");
}

TEST_F(SettingsFileTest, LongValuesAreCutAtACharacterBorder) {
    std::string value = "a";
    for (int i = 0; i < 6000; ++i) value += "王";
    ASSERT_TRUE(settings.write(kSurnameKey, value).ok());
    std::string read = settings.read(kSurnameKey);
    EXPECT_EQ(read.size(), 1 + (kMaxSettingsValueBytes - 1) / 3 * 3);  // "a" and whole characters
    EXPECT_TRUE(read.ends_with("王"));
}

TEST_F(SettingsFileTest, DamagedFilesReadEmptyAndCanBeWrittenAgain) {
    writeBytes(path, std::string("\0\xFF\x81[\n\xFE=\0", 8) + gbk("[编辑框]\n"));
    EXPECT_EQ(settings.read(kSurnameKey), "");
    ASSERT_TRUE(settings.write(kSurnameKey, "张").ok());
    EXPECT_EQ(settings.read(kSurnameKey), "张");
}

TEST_F(SettingsFileTest, AFileSavedAsUtf8ByAnEditorIsReadAndWrittenBackAsGbk) {
    writeBytes(path, "\xEF\xBB\xBF[编辑框]\n编辑框_姓1=司马\n");
    EXPECT_EQ(settings.read(kSurnameKey), "司马");
    writeBytes(path, "[编辑框]\n编辑框_姓1=诸葛\n");
    EXPECT_EQ(settings.read(kSurnameKey), "诸葛");
    ASSERT_TRUE(settings.write(kBirthDayKey, "09").ok());
    EXPECT_EQ(fileBytes(path), gbk("[编辑框]\n编辑框_姓1=诸葛\n[年月日]\n日=09\n"));
}

TEST_F(SettingsFileTest, AnOversizedFileIsSetAsideOnTheNextWrite) {
    writeBytes(path, gbk("[编辑框]\n编辑框_姓1=王\n") + std::string(kMaxSettingsFileBytes, 'x'));
    EXPECT_EQ(settings.read(kSurnameKey), "");
    ASSERT_TRUE(settings.write(kSurnameKey, "赵").ok());
    EXPECT_EQ(fileBytes(path), gbk("[编辑框]\r\n编辑框_姓1=赵\r\n"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "setsoft.ini.damaged"));
}

TEST_F(SettingsFileTest, EveryCopySetAsideIsKeptAndATakenNameNeverCostsTheOriginal) {
    const std::string first = std::string(kMaxSettingsFileBytes + 1, '1');
    const std::string second = std::string(kMaxSettingsFileBytes + 1, '2');
    writeBytes(path, first);
    ASSERT_TRUE(settings.write(kSurnameKey, "赵").ok());
    writeBytes(path, second);
    std::filesystem::create_directory(folder.path() /
                                      "setsoft.ini.damaged.2");  // a folder takes the next name
    ASSERT_TRUE(settings.write(kSurnameKey, "钱").ok());
    EXPECT_EQ(fileBytes(folder.path() / "setsoft.ini.damaged"), first);
    EXPECT_EQ(fileBytes(folder.path() / "setsoft.ini.damaged.3"), second);
    EXPECT_EQ(settings.read(kSurnameKey), "钱");
}

TEST_F(SettingsFileTest, TheBareCrOfALastLineNeverJoinsTheNewKeyToIt) {
    // Found by fuzzing: a file whose last line ends in a bare CR.
    writeBytes(path, gbk("[编辑框]\r\n备注=宝宝\r"));
    ASSERT_TRUE(settings.write(kSurnameKey, "王").ok());
    EXPECT_EQ(settings.read(kSurnameKey), "王");
    EXPECT_EQ(iniValue(gbkToUtf8(fileBytes(path)), "编辑框", "备注"), "宝宝");
}

TEST_F(SettingsFileTest, AUtf8FileWithTextGbkCannotHoldStaysUtf8AndLosesNothing) {
    writeBytes(path, "[编辑框]\n备注=宝宝😀\n编辑框_姓1=李\n");
    ASSERT_TRUE(settings.write(kBirthDayKey, "09").ok());
    EXPECT_EQ(fileBytes(path), "[编辑框]\n备注=宝宝😀\n编辑框_姓1=李\n[年月日]\n日=09\n");
    EXPECT_EQ(settings.read(kSurnameKey), "李");
}

TEST_F(SettingsFileTest, ALinkIsFollowedAndStaysALink) {
    const std::filesystem::path real = folder.path() / "elsewhere.ini";
    writeBytes(real, gbk("[编辑框]\r\n编辑框_姓1=王\r\n"));
    std::filesystem::create_symlink("elsewhere.ini", path);
    EXPECT_EQ(settings.read(kSurnameKey), "王");
    ASSERT_TRUE(settings.write(kSurnameKey, "李").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(fileBytes(real), gbk("[编辑框]\r\n编辑框_姓1=李\r\n"));

    // A link to a file not there yet creates that file and keeps the link.
    std::filesystem::remove(real);
    ASSERT_TRUE(settings.write(kSurnameKey, "张").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(fileBytes(real), gbk("[编辑框]\r\n编辑框_姓1=张\r\n"));
}

TEST_F(SettingsFileTest, AFifoOrDeviceIsNeverRead) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(settings.read(kSurnameKey), "");  // returns at once instead of waiting for a writer
    EXPECT_FALSE(settings.write(kSurnameKey, "x").ok());
    std::filesystem::remove(path);
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_EQ(settings.read(kSurnameKey), "");
    EXPECT_FALSE(settings.write(kSurnameKey, "x").ok());
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileReadsEmptyAndRefusesWrites) {
    std::filesystem::create_directory(path);
    EXPECT_EQ(settings.read(kSurnameKey), "");
    Status written = settings.write(kSurnameKey, "x");
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("setsoft.ini"), std::string::npos);
}

TEST_F(SettingsFileTest, AFailedWriteIsReportedAndKeepsTheFile) {
    writeBytes(path, gbk("[编辑框]\n编辑框_姓1=王\n"));
    SystemAccess refusing;
    refusing.writeAtomically = [](const std::filesystem::path& file, std::string_view) -> Status {
        return Error{"cannot write " + file.string() + ": Permission denied"};
    };
    SettingsFile unwritable(path, refusing);
    Status written = unwritable.write(kSurnameKey, "x");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find("setsoft.ini"), std::string::npos);
    EXPECT_EQ(settings.read(kSurnameKey), "王");
}

TEST_F(SettingsFileTest, AnOversizedFileThatCannotBeSetAsideIsLeftAlone) {
    const std::string huge(kMaxSettingsFileBytes + 1, 'x');
    writeBytes(path, huge);
    SystemAccess refusing;
    refusing.moveAside = [](const std::filesystem::path&, const std::filesystem::path&) {
        return Status(systemError(EACCES));
    };
    EXPECT_FALSE(SettingsFile(path, refusing).write(kSurnameKey, "x").ok());
    EXPECT_EQ(fileBytes(path), huge);
}

}  // namespace
}  // namespace nwb
