// The settings file: GBK or UTF-8 on disk, INI parsing on UTF-8 text, and atomic writes.
#include "knowledge/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "knowledge/file_access.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/text.h"
#include "knowledge/utf8.h"

namespace nwb {
namespace {

// One line of an INI text: [begin, end) is the text without its line break, next is where the
// following line starts.
struct LineSpan {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

// Lines end at CR LF, LF or a bare CR alike.
std::vector<LineSpan> splitLines(std::string_view content) {
    std::vector<LineSpan> lines;
    std::size_t begin = 0;
    while (begin < content.size()) {
        const std::size_t end = std::min(content.find_first_of("\r\n", begin), content.size());
        std::size_t next = end;
        if (end < content.size()) next += content.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal when the texts match, ASCII letters in either case (no byte of a UTF-8 sequence is ASCII).
bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// The section name of a "[name]" line, or nothing when the line is no section header.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    std::string_view inside = line.substr(1);
    std::size_t close = inside.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(inside.substr(0, close));
}

// The key of a "key=value" line, or nothing for comments and lines without "=".
std::optional<std::string_view> keyName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') return std::nullopt;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return trim(line.substr(0, equals));
}

std::string_view valueOf(std::string_view line) {
    std::string_view value = trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Cuts `text` to at most `limit` bytes without splitting a character.
std::string_view cutAtCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = charLengthAt(text, pos);
        if (pos + length > limit) break;
        pos += length;
    }
    return text.substr(0, pos);
}

bool hasHighByte(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

// True when the file is UTF-8: one saved by a text editor, or one this class wrote because GBK
// could not hold its text. GBK text of the program's own section names is never valid UTF-8, so a
// valid UTF-8 file with non-ASCII text (or one starting with a UTF-8 byte order mark) is read as
// UTF-8. The mark is removed.
bool takeUtf8(std::string& bytes) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const bool marked = bytes.starts_with(kUtf8Mark);
    if (marked) bytes.erase(0, kUtf8Mark.size());
    return marked || (hasHighByte(bytes) && isValidUtf8(bytes));
}

// The file's text as UTF-8. Bytes of a marked file that are no UTF-8 are read as GBK like the rest
// of a GBK file would be, so the text is always valid UTF-8.
std::string asText(std::string bytes) {
    if (takeUtf8(bytes) && isValidUtf8(bytes)) return bytes;
    return gbkToUtf8(bytes);
}

// The file's bytes for `text`: GBK when it all fits, otherwise UTF-8, which takeUtf8 recognises
// (the text then holds a character outside GBK, so it is not ASCII).
std::string fileBytesOf(const std::string& text) {
    auto gbk = utf8ToGbk(text);
    return gbk ? std::move(gbk).value() : text;
}

// Moves an oversized file aside as "<name>.damaged", or "<name>.damaged.2", ".3" and so on when
// that name is taken, so every copy set aside is kept.
Status setAside(const std::filesystem::path& file, const SystemAccess& access) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? ".damaged" : ".damaged." + std::to_string(n);
        const Status moved = access.moveAside(file, aside);
        if (moved) return {};
        if (moved.errorKind() != ErrorKind::AlreadyExists)
            return Error{"cannot set " + file.string() + " aside: " + moved.error()};
    }
    return Error{"cannot set " + file.string() + " aside: too many copies set aside already"};
}

std::string withoutLineBreaks(std::string_view value) {
    std::string clean(value);
    for (char& c : clean) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return clean;
}

}  // namespace

std::optional<std::string> iniLookup(std::string_view content, std::string_view section,
                                     std::string_view key) {
    bool inSection = false;
    for (const LineSpan& span : splitLines(content)) {
        std::string_view line = content.substr(span.begin, span.end - span.begin);
        if (auto name = sectionName(line)) {
            if (inSection) return std::nullopt;  // only the first section of that name counts
            inSection = sameName(*name, section);
        } else if (inSection) {
            if (auto name = keyName(line); name && sameName(*name, key))
                return std::string(valueOf(trim(line)));
        }
    }
    return std::nullopt;
}

std::string iniValue(std::string_view content, std::string_view section, std::string_view key) {
    return iniLookup(content, section, key).value_or(std::string());
}

std::string iniWithValue(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view value, std::string_view lineEnd) {
    std::string keyLine = std::string(key) + "=" + std::string(value);
    std::vector<LineSpan> lines = splitLines(content);

    std::optional<std::size_t> header;
    std::optional<std::size_t> lastEntry;  // last non-blank line of the section
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = content.substr(lines[i].begin, lines[i].end - lines[i].begin);
        auto name = sectionName(line);
        if (!header) {
            if (name && sameName(*name, section)) header = i;
            continue;
        }
        if (name) break;
        if (auto found = keyName(line); found && sameName(*found, key)) {
            std::string result(content.substr(0, lines[i].begin));
            result += keyLine;
            result += content.substr(lines[i].end);
            return result;
        }
        if (!trim(line).empty()) lastEntry = i;
    }

    std::string result;
    if (header) {
        const LineSpan& after = lines[lastEntry.value_or(*header)];
        result = content.substr(0, after.next);
        if (after.next == after.end) result += lineEnd;  // that line was the last, without a break
        result += keyLine;
        result += lineEnd;
        result += content.substr(after.next);
        return result;
    }
    result = content;
    if (!result.empty() && result.back() != '\n' && result.back() != '\r') result += lineEnd;
    result += "[" + std::string(section) + "]";
    result += lineEnd;
    result += keyLine;
    result += lineEnd;
    return result;
}

std::string SettingsFile::read(const SettingsKey& key) const {
    SmallFile content = m_access.readSmall(m_file, kMaxSettingsFileBytes);
    if (content.state != FileState::Readable) return {};
    const std::string value = iniValue(asText(std::move(content.bytes)), key.section, key.key);
    return std::string(cutAtCharacter(value, kMaxSettingsValueBytes));
}

Status SettingsFile::write(const SettingsKey& key, std::string_view value) const {
    if (!isValidUtf8(value)) return Error{"the value for " + m_file.string() + " is no UTF-8 text"};
    const std::filesystem::path target = followLinks(m_file);
    SmallFile content = m_access.readSmall(target, kMaxSettingsFileBytes);
    // Lines that could not be read would be lost by rewriting the file.
    if (content.state == FileState::Unreadable)
        return Error{"cannot read " + m_file.string() + ": " + content.reason};
    if (content.state == FileState::NotRegular) return Error{m_file.string() + " is not a regular file"};
    if (content.state == FileState::Oversized) {
        if (Status aside = setAside(target, m_access); !aside) return aside;
        content = {};
    }
    const std::string text = asText(std::move(content.bytes));
    std::string_view lineEnd = text.find("\r\n") != std::string::npos || text.empty() ? "\r\n" : "\n";
    const std::string updated = iniWithValue(text, key.section, key.key, withoutLineBreaks(value), lineEnd);
    return m_access.writeAtomically(target, fileBytesOf(updated));
}

}  // namespace nwb
