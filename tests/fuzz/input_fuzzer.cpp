// Feeds arbitrary bytes to the entry points that read outside input. The first byte picks the
// entry point, the rest is its input; each checks what must hold for every input.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "birthchart/birth_chart.h"
#include "birthchart/birth_moment.h"
#include "birthchart/date_time_text.h"
#include "cli/argument_values.h"
#include "cli/input_lines.h"
#include "evaluation/report_birth.h"
#include "evaluation/score_report.h"
#include "generation/character_pools.h"
#include "generation/element_pools.h"
#include "generation/name_generator.h"
#include "generation/numeric_value.h"
#include "generation/random_source.h"
#include "generation/seen_names.h"
#include "knowledge/deployment_settings.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/settings_file.h"
#include "knowledge/text.h"
#include "knowledge/utf8.h"

namespace {

using namespace nwb;

#define CHECK(condition) \
    if (!(condition)) __builtin_trap()

// A scratch folder for the file readers, made once per run.
const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "nwb-fuzz-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return folder;
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Splits the input at the byte 0x01 into at most `count` parts.
std::vector<std::string> parts(std::string_view input, std::size_t count) {
    std::vector<std::string> out;
    while (out.size() + 1 < count) {
        const std::size_t cut = input.find('\x01');
        if (cut == std::string_view::npos) break;
        out.emplace_back(input.substr(0, cut));
        input.remove_prefix(cut + 1);
    }
    out.emplace_back(input);
    while (out.size() < count) out.emplace_back();
    return out;
}

// The INI text helpers and the settings file: a key just written reads back as written, and the
// other keys of the program keep their values.
void fuzzSettings(std::string_view input) {
    auto [content, value] = [&] {
        auto p = parts(input, 2);
        return std::pair(p[0], p[1]);
    }();
    std::string clean;
    for (char c : value)
        if (c != '\r' && c != '\n' && c != '\0') clean += c;
    while (!clean.empty() && (clean.front() == ' ' || clean.front() == '\t')) clean.erase(0, 1);
    while (!clean.empty() && (clean.back() == ' ' || clean.back() == '\t')) clean.pop_back();
    const bool quoted =
        clean.size() >= 2 && (clean.front() == '"' || clean.front() == '\'') && clean.back() == clean.front();
    (void)iniValue(content, "s", "k");
    const std::string edited = iniWithValue(content, "s", "k", clean);
    if (!quoted) CHECK(iniValue(edited, "s", "k") == clean);

    const std::filesystem::path file = scratch() / "setsoft.ini";
    writeBytes(file, content);
    SettingsFile settings(file);
    CHECK(isValidUtf8(settings.read(kSurnameKey)));
    const bool ascii =
        std::all_of(clean.begin(), clean.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // A value may pass through GBK, which maps a few characters to one, so only ASCII values must
    // come back byte for byte; whatever is read is UTF-8.
    if (settings.write(kSurnameKey, clean).ok() && ascii && !quoted)
        CHECK(settings.read(kSurnameKey) == clean);
    CHECK(isValidUtf8(settings.read(kSurnameKey)));
}

void fuzzDeployment(std::string_view input) {
    const std::filesystem::path file = scratch() / "deployment.ini";
    writeBytes(file, input);
    const DeploymentSettings settings =
        loadDeploymentSettings(file, [](const std::string&) { return std::nullopt; });
    (void)settings;
}

// The date, moment and number parsers of the command line and of the profile.
void fuzzParsers(std::string_view input) {
    if (auto moment = parseDateTime(input)) {
        const auto again = parseDateTime(formatDateTime(*moment));
        CHECK(again && formatDateTime(*again) == formatDateTime(*moment));
    }
    if (auto date = parseDate(input)) CHECK(parseDate(formatDate(*date)).has_value());
    if (auto number = cli::parseWholeNumber(input, "--n", 1, 1000))
        CHECK(number.value() >= 1 && number.value() <= 1000);
    if (auto score = parseScoreThreshold(input)) CHECK(score.value() >= 0 && score.value() <= 100);
    const std::string quoted = cli::quoteInput(input);
    CHECK(quoted.find('\n') == std::string::npos);
    const auto p = parts(input, 5);
    const BirthMomentCheck check = checkBirthMoment(p[0], p[1], p[2], p[3], p[4]);
    CHECK(check.ok() == check.message.empty());
    if (check.ok()) CHECK(ChineseCalendar::covers(check.moment->time) && check.moment->time.second == 0);
}

// The chart and the report builder over the five profile texts as the profile reads them.
void fuzzChartAndReport(std::string_view input) {
    static const std::unique_ptr<LocalDatabase> database =
        std::move(LocalDatabase::open(scratch() / "data.dll")).value();
    static const SancaiTable sancai(database->allSancaiRows().value());
    const auto p = parts(input, 6);
    const BirthMomentCheck check = checkBirthMoment(p[0], p[1], p[2], p[3], p[4]);
    if (check.ok()) CHECK(!chartOfMoment(check.moment->time).empty());
    (void)chartLines(check.ok() ? chartOfMoment(check.moment->time) : BirthChart{});
    const ReportBirth birth = reportBirthOf(check, BirthKind::Birthday);
    auto lines = buildScoreReport(p[5], birth, *database, sancai);
    CHECK(lines.ok());
}

// The UTF-8 checks and the GBK conversions of the files and peers that speak GBK.
void fuzzText(std::string_view input) {
    const auto checked = checkedUtf8(input);
    CHECK(checked.ok() == isValidUtf8(input));
    const std::string lossy = utf8ToGbkLossy(input);
    const auto strict = utf8ToGbk(input);
    CHECK(strict.ok() == fitsGbk(input));
    if (strict) CHECK(strict.value() == lossy);
    CHECK(isValidUtf8(gbkToUtf8(input)));  // whatever a GBK peer sends becomes UTF-8
    const auto p = parts(input, 2);
    const std::size_t at = std::string_view(p[0]).find(p[1]);
    if (at != std::string::npos && isValidUtf8(p[0]) && isValidUtf8(p[1])) {
        std::size_t pos = 0;
        while (pos < at) pos += charLengthAt(p[0], pos);
        CHECK(pos == at);  // in UTF-8 a match starts on a character
    }
}

// One generator step with a fixed character: the name is the surname with the fixed text in place.
void fuzzGeneratorStep(std::string_view input) {
    static const SancaiTable sancai;
    if (input.size() < 2) return;
    const auto p = parts(input.substr(2), 2);
    GeneratorOptions options;
    options.surname = p[0];
    options.gender = (input[0] & 1) ? Gender::Male : Gender::Female;
    options.length = (input[0] & 2) ? NameLength::Two : NameLength::Three;
    if (input[0] & 4) options.fixedCharacter = FixedCharacter{(input[0] & 8) ? 2 : 3, p[1]};
    if (input[0] & 16) options.minScore = static_cast<unsigned char>(input[1]) % 101;
    const CharacterPools& pools = CharacterPools::builtIn();
    ElementPools elementPools;
    SeenNames seen;
    SeededRandomSource random(static_cast<unsigned char>(input[1]));
    distributeForRestrictions(options, pools, elementPools);
    NameGenerator generator(pools, sancai, elementPools, seen, random);
    for (int i = 0; i < 4; ++i) {
        if (auto entry = generator.tick(options)) {
            CHECK(entry->name.starts_with(
                      options.surname.substr(0, std::min<std::size_t>(options.surname.size(), 3))) ||
                  options.fixedCharacter.has_value());
            CHECK(entry->score >= 5 && entry->score <= 100);
        }
    }
}

// The line reader of "nwb pillars -" and "nwb chart -".
void fuzzInputLines(std::string_view input) {
    std::istringstream in{std::string(input)};
    std::ostringstream errors;
    long handled = 0;
    auto rejected = cli::forEachInputLine(in, errors, "a moment", [&](const std::string& line) {
        CHECK(!line.empty() && line.find('\n') == std::string::npos);
        ++handled;
        return parseDateTime(line).has_value();
    });
    CHECK(rejected.ok());
    CHECK(rejected.value() <= handled);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 7) {
        case 0:
            fuzzSettings(input);
            break;
        case 1:
            fuzzDeployment(input);
            break;
        case 2:
            fuzzParsers(input);
            break;
        case 3:
            fuzzChartAndReport(input);
            break;
        case 4:
            fuzzText(input);
            break;
        case 5:
            fuzzGeneratorStep(input);
            break;
        case 6:
            fuzzInputLines(input);
            break;
    }
    return 0;
}
