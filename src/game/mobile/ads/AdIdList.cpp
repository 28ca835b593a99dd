/*
 * Picks one app type's ad ids and show rates out of the remote XML list, from the element of that
 * name below the root, whatever the root is called.
 */
#include "game/mobile/ads/AdIdList.h"

#include <pugixml.hpp>

namespace game {

std::optional<MixRecipe> readAdIdList(std::string_view xml, const std::string& appType) {
    pugi::xml_document list;
    if (!list.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) return std::nullopt;

    // pugixml's null nodes can be queried further, so an absent entry gives empty ids and rates of
    // 0, not nullopt.
    const pugi::xml_node entry = list.document_element().child(appType.c_str());
    const pugi::xml_node admob = entry.child("admob");
    const pugi::xml_node inmobi = entry.child("inmobi");
    return MixRecipe{.ids = {.admobBanner = admob.child_value("banner"),
                             .admobInterstitial = admob.child_value("inters"),
                             .inmobi = inmobi.child_value("inters")},
                     .admobShowRate = admob.child("showRate").text().as_int(),
                     .inmobiShowRate = inmobi.child("showRate").text().as_int()};
}

}  // namespace game
