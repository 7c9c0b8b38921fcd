/*
 * Decides whether a reminder to register is due and hands it to the notices. The time of the last
 * one is kept in the preferences as packed ticks, which are turned back into a local date and
 * compared with today's by DayDiff().
 */
#include "lobby/account/register_reminder.h"

#include <QDateTime>

#include "lobby/account/sign_in_buttons.h"
#include "lobby/account/user_record.h"

namespace qorva::lobby {
namespace {

constexpr std::string_view kLastReminder = "lastRegisterPopUp";

// The stored form of a time: 100 ns ticks since the year 1 in UTC, with the top bit set to mark it as a local time.
constexpr std::int64_t kTicksPerMilli = 10'000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
// Keeps the low 62 bits, which drops the mark along with the bit below it.
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

std::string packed(std::int64_t unixMillis) {
    // The mark makes the number negative: 0 ms is stored as -8602016068854775808, and unpacking
    // gives 0 ms again.
    return std::to_string((unixMillis * kTicksPerMilli + kUnixEpochTicks) | kLocalMark);
}

QDate localDate(std::int64_t unixMillis) {
    return QDateTime::fromMSecsSinceEpoch(unixMillis).date();
}

QDate unpackedDate(const std::string& text) {
    // Text that is not a number reads as 0, a date in the distant past, so a reminder counts as
    // due.
    return localDate(((QString::fromStdString(text).toLongLong() & kTickBits) - kUnixEpochTicks) / kTicksPerMilli);
}

Notification reminder() {
    Notification notice("- للحصول على كافة المميزات\n- للحفاظ على نقاطك", "type -");
    notice.from = "from -";
    notice.title = "سجل عضويتك الان";
    notice.btn_text = "سجل الان";
    notice.btn_action = "register";
    return notice;
}

}  // namespace

void PopUpregisterIfGuest(Shell& shell) {
    Preferences& preferences = shell.device.preferences();
    const std::int64_t now = shell.device.clock().unixMillis();
    // The first start just notes the time, so the earliest reminder falls on a later day.
    if (!preferences.hasKey(kLastReminder)) return preferences.setString(kLastReminder, packed(now));
    if (DayDiff(localDate(now), unpackedDate(preferences.getString(kLastReminder))) <= 0) return;
    if (!shell.user || !isGuest(*shell.user) || !canRegister(shell.device.cloud().auth())) return;
    preferences.setString(kLastReminder, packed(now));
    shell.notices.handleNotification(reminder());
}

int DayDiff(QDate d1, QDate d2) {
    const auto [earlier, later] = std::minmax(d1, d2);
    // From 20 December 2023 to 5 January 2024: -11 * 30 + 365 + 5 - 20 = 20.
    return (later.month() - earlier.month()) * 30 + (later.year() - earlier.year()) * 365 + later.day() - earlier.day();
}

}  // namespace qorva::lobby
