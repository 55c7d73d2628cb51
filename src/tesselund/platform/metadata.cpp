/*
 * Reads and writes one cell's metadata through the world, keeping no pointer to it between calls.
 * Numbers are stored as text: their setters go through `set_string`, and their getters parse what
 * `get_string` gives.
 */
#include "tesselund/platform/metadata.h"

#include "tesselund/platform/text.h"
#include "tesselund/platform/value.h"
#include "tesselund/platform/world.h"

namespace tesselund {

std::string MetadataRef::get_string(std::string_view key) const {
    const Metadata* metadata = world_->find_metadata(cell_);
    if (!metadata) return "";
    const auto field = metadata->fields.find(key);
    return field == metadata->fields.end() ? "" : field->second;
}

// Text that is no number, or a number for which `whole` gives nothing, reads as 0.
int MetadataRef::get_int(std::string_view key) const {
    return Value(get_float(key)).whole().value_or(0);
}

double MetadataRef::get_float(std::string_view key) const {
    return to_number(get_string(key)).value_or(0);
}

// An empty text still leaves its key in the fields, so two tables may compare unequal though
// `get_string` reads them alike.
void MetadataRef::set_string(std::string_view key, std::string_view text) const {
    if (Metadata* metadata = world_->edit_metadata(cell_))
        metadata->fields[std::string(key)] = text;
}

void MetadataRef::set_int(std::string_view key, int number) const {
    set_string(key, to_text(number));
}

void MetadataRef::set_float(std::string_view key, double number) const {
    set_string(key, to_text(number));
}

InventoryRef MetadataRef::inventory() const {
    return world_->get_inventory(cell_);
}

Metadata MetadataRef::to_table() const {
    const Metadata* metadata = world_->find_metadata(cell_);
    return metadata ? *metadata : Metadata();
}

void MetadataRef::from_table(Metadata metadata) const {
    if (Metadata* own = world_->edit_metadata(cell_)) *own = std::move(metadata);
}

}  // namespace tesselund
