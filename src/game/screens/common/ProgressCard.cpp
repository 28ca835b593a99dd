/*
 * Fills a card from the user's data when it is built: name, rank, rank bar, takings and the week's
 * calendar. Later only the rank and the bar can be set from outside, with values that the caller
 * gives, so the texts for points and tips stay as they were first written.
 */
#include "game/screens/common/ProgressCard.h"

#include <algorithm>

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "game/api/utils/StringUtility.h"
#include "game/core/GameModule.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"

namespace game {
namespace {

using StringUtility::addCommasToNumber;
using StringUtility::moneyText;

constexpr double barTravel = 384;
constexpr double fullBarX = 408;  ///< far enough for the fill's round tip to leave the track

constexpr int daysInWeek = 7;
constexpr int paydaySlot = daysInWeek - 1;
constexpr int paydayLook = 2;

constexpr auto nothingYet = "--";

}  // namespace

ProgressCard::ProgressCard(GameModule& gameObj, engine::Container& card)
    : gameObj(gameObj), card(card), bar(card.child("xpbar.bar")) {
    const UserData& user = *gameObj.userData;
    card.text("name_txt").setText(user.myName());
    showRank(user.getRank());
    showProgress(user.getCurrentPointPercentage());
    showTakings();
    showWeek();
}

void ProgressCard::showRank(int rank) {
    card.text("rank_title").setText(UserData::getRankTitle(rank));

    const engine::BitmapPtr number = gameObj.gameData->getTextSheet(TextSheet::small, rank);
    // Centres the number on its holder's origin, whatever its count of digits.
    number->x = -number->width() / 2;
    engine::Clip& holder = card.clip("rankclip");
    // The number of an earlier call would otherwise remain beneath the new one.
    holder.removeChildren();
    holder.addChild(number);
}

void ProgressCard::showProgress(double fraction) {
    // Half way gives x 192. From 1 upwards the bar jumps to 408, past the 384 that the fraction
    // alone would give.
    bar.x = fraction < 1 ? barTravel * fraction : fullBarX;
}

void ProgressCard::showTakings() {
    const UserData& user = *gameObj.userData;
    const std::int64_t tips = user.getTipsToday();
    const std::int64_t points = user.getTodayTotalScore();
    card.text("tipstoday_txt").setText(tips == 0 ? nothingYet : moneyText(tips));
    card.text("tipstotal_txt").setText(moneyText(user.getTipsTotal(Today::included)));
    card.text("pointstoday_txt").setText(points == 0 ? nothingYet : addCommasToNumber(points));
    card.text("pointstotal_txt").setText(addCommasToNumber(user.getTotalPoints(Today::included)));

    // Never shows a negative count, even if the points have already passed the next rank.
    const auto needed = std::max<std::int64_t>(0, user.getPointsUntilNextRank(Today::included));
    card.text("morepoints_txt")
        .setText("<b>" + addCommasToNumber(needed) + " more points to Rank " + std::to_string(user.getRank() + 1) +
                 "</b>");
}

void ProgressCard::showWeek() {
    const UserData& user = *gameObj.userData;
    // Days count from 1, so day 7 is slot 6, the payday, and day 8 is slot 0 again. On day 10
    // today is slot 2, and slots 0 and 1 are marked as past.
    const int today = (user.getDay() - 1) % daysInWeek;
    for (int index = 0; index < daysInWeek; ++index) {
        engine::Clip& slot = card.clip("day" + std::to_string(index));
        slot.gotoAndStop(index == paydaySlot ? paydayLook : 1);
        slot.child("calx").visible = index < today;
        slot.child("circle").visible = slot.child("day").visible = index == today;
        // On payday itself the slot shows the circle and the day's number instead.
        slot.child("payday").visible = index == paydaySlot && index != today;
        if (index == today) slot.text("day.day_txt").setText(std::to_string(user.getDay()));
    }
    card.text("wage_txt").setText(moneyText(user.getWeeklyWage()));
    card.text("payday_txt").setText(user.getPaydayMessage());
}

}  // namespace game
