// The settings file setsoft.ini: a GBK INI file read and written one key at a time.
//
// The file keeps the remembered surname and the last birth-date fields. Nothing here ever stops
// the program: a missing, unreadable, damaged or foreign-encoded file reads as empty values, and a
// failed write is reported as a value the caller may ignore.
//
// Callers give and get UTF-8. The file is GBK as long as everything in it fits GBK; a value GBK
// cannot hold (a surname such as 䶮 or 𬌗) makes the whole file UTF-8, which the reader detects.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "knowledge/result.h"
#include "knowledge/system_access.h"

namespace nwb {

// A section and key of the settings file (UTF-8; the file stores them in its own encoding).
struct SettingsKey {
    std::string_view section;
    std::string_view key;
};

// The keys the program uses.
inline constexpr SettingsKey kSurnameKey{"编辑框", "编辑框_姓1"};
inline constexpr SettingsKey kBirthYearKey{"年月日", "年"};
inline constexpr SettingsKey kBirthMonthKey{"年月日", "月"};
inline constexpr SettingsKey kBirthDayKey{"年月日", "日"};
inline constexpr SettingsKey kBirthHourKey{"年月日", "时"};
inline constexpr SettingsKey kBirthMinuteKey{"年月日", "分"};
inline constexpr SettingsKey kGenderKey{"宝宝", "性别"};     // "男" or "女"
inline constexpr SettingsKey kDateKindKey{"宝宝", "日期"};   // "生日", "预产期" or "未知"
inline constexpr SettingsKey kBloodTypeKey{"宝宝", "血型"};  // "血型" (not chosen), "A型" ...

// The longest value a read returns, in bytes of UTF-8; a longer stored value is cut at a character
// border.
inline constexpr std::size_t kMaxSettingsValueBytes = 10239;

// A file larger than this is not a settings file: it reads as empty and the next write sets it
// aside as "<name>.damaged" (".damaged.2", ".3" and so on when taken; no copy is ever replaced)
// before starting a fresh file. When it cannot be set aside, the write fails and changes nothing.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

class SettingsFile final {
public:
    explicit SettingsFile(std::filesystem::path file, SystemAccess access = {})
        : m_file(std::move(file)), m_access(std::move(access)) {}

    const std::filesystem::path& file() const { return m_file; }

    // The value of the key as UTF-8, blanks around it and one pair of enclosing quotes removed; ""
    // when the file, the section or the key is missing or the file cannot be read. The file is read
    // as GBK unless it is valid UTF-8 holding non-ASCII text or starts with a UTF-8 byte order mark
    // (a file saved by a text editor, or one this class wrote as UTF-8).
    std::string read(const SettingsKey& key) const;

    // Sets the key to `value` (UTF-8; line breaks in it become blanks), creating the file, the
    // section or the key when missing and keeping every other line (CR LF, LF and a bare CR all
    // end a line). The whole file is written as GBK when all of its text fits GBK, otherwise as
    // UTF-8 (without a byte order mark), so that no character is ever lost; bytes of a GBK file
    // that are no GBK at all are written as "?". The new file is written beside the old one and
    // renamed over it, so a crash leaves either the old or the new file; a link is followed and
    // stays a link. Fails, naming the file, when the folder cannot be written, the file is no
    // regular file or `value` is no UTF-8.
    Status write(const SettingsKey& key, std::string_view value) const;

private:
    std::filesystem::path m_file;
    SystemAccess m_access;
};

// INI text operations on UTF-8 text. Section and key names compare without regard to the case of
// ASCII letters.

// The value of `key` in the first section named `section`; nothing when there is no such key line.
// Lines starting with ';' or '#' are comments.
std::optional<std::string> iniLookup(std::string_view content, std::string_view section,
                                     std::string_view key);

// The same, "" when there is none.
std::string iniValue(std::string_view content, std::string_view section, std::string_view key);

// `content` with `key` of `section` set to `value`: the first matching key line is replaced, or a
// key line is added after the section's last entry, or the section is appended. New lines end with
// `lineEnd`.
std::string iniWithValue(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view value, std::string_view lineEnd = "\r\n");

}  // namespace nwb
