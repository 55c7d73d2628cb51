/*
 * Keeps a protection node's members as one text in its metadata, parted by spaces. Each change
 * reads the list, edits the copy and writes it back whole, so nothing is cached between calls. A
 * name must not contain a space, or it would be read back as two members.
 */
#include <algorithm>

#include "tesselund/games5/default/mods/protector/protector.h"

namespace tesselund::protector {

Texts get_member_list(MetadataRef meta) {
    return split(meta.get_string("members"), " ");
}

void set_member_list(MetadataRef meta, const Texts& names) {
    meta.set_string("members", join(names, " "));
}

bool is_member(MetadataRef meta, std::string_view name) {
    const Texts members = get_member_list(meta);
    return std::ranges::find(members, name) != members.end();
}

void add_member(MetadataRef meta, std::string_view name) {
    // Keeps each name in the list once, so that one deletion is enough to remove it.
    if (is_member(meta, name)) return;
    Texts members = get_member_list(meta);
    members.emplace_back(name);
    set_member_list(meta, members);
}

void del_member(MetadataRef meta, std::string_view name) {
    Texts members = get_member_list(meta);
    if (const auto found = std::ranges::find(members, name); found != members.end()) {
        members.erase(found);
    }
    set_member_list(meta, members);
}

}  // namespace tesselund::protector
