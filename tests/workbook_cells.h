// Reading back a written .xlsx workbook: its parts unpacked with unzip, its text cells by address.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace nwb::test {

// One member of the workbook's zip archive ("xl/worksheets/sheet1.xml"), as unzip prints it;
// empty when it is missing.
inline std::string workbookMember(const std::filesystem::path& workbook, const std::string& name) {
    const std::string command = "unzip -p '" + workbook.string() + "' " + name + " 2>/dev/null";
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return text;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
    ::pclose(pipe);
    return text;
}

// The first sheet's text cells as "A1=text" in sheet order, following the shared strings.
inline std::vector<std::string> workbookTextCells(const std::filesystem::path& workbook) {
    std::vector<std::string> strings;
    const std::string shared = workbookMember(workbook, "xl/sharedStrings.xml");
    const std::regex stringPattern("<t[^>]*>([^<]*)</t>");
    for (std::sregex_iterator it(shared.begin(), shared.end(), stringPattern), end; it != end; ++it)
        strings.push_back((*it)[1]);
    std::vector<std::string> out;
    const std::string sheet = workbookMember(workbook, "xl/worksheets/sheet1.xml");
    const std::regex cellPattern("<c r=\"([A-Z]+[0-9]+)\" s=\"([0-9]+)\" t=\"s\"><v>([0-9]+)</v></c>");
    for (std::sregex_iterator it(sheet.begin(), sheet.end(), cellPattern), end; it != end; ++it)
        out.push_back((*it)[1].str() + "=" + strings.at(std::stoul((*it)[3])));
    return out;
}

}  // namespace nwb::test
