// Reading and setting the computer's clock.
#include "calendar_tool/system_control.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace nwb {

CivilDateTime currentLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Status setLocalClock(const CivilDateTime& moment, const ClockSetCall& call) {
    if (!isValidDateTime(moment)) return Error{"不是有效的日期时间，系统时间未修改。"};
    std::tm local{};
    local.tm_year = moment.year - 1900;
    local.tm_mon = moment.month - 1;
    local.tm_mday = moment.day;
    local.tm_hour = moment.hour;
    local.tm_min = moment.minute;
    local.tm_sec = moment.second;
    local.tm_isdst = -1;  // let the time zone say whether summer time applies
    // mktime reads the fields as local time and also normalises them; it returns -1 when the
    // moment cannot be expressed as a time_t.
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return Error{"系统时钟无法表示这个时间，系统时间未修改。"};
    // The clock is set to whole seconds only, with zero nanoseconds.
    const timespec value{seconds, 0};
    // Only a return of zero counts as success; any other value is a failure whose reason is read
    // from errno.
    if (call(CLOCK_REALTIME, &value) == 0) return {};
    // errno is copied at once, before building any message can change it.
    const int error = errno;
    if (error == EPERM)
        return Error{
            "没有修改系统时间的权限，系统时间未修改。请以管理员身份运行本程序，或在系统设置中修改时间。"};
    return Error{std::string("系统时间未修改：") + std::strerror(error)};
}

}  // namespace nwb
