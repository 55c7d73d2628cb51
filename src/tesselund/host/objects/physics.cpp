/*
 * Moves an object's box through the map for one time step and stops it at the boxes of nodes.
 * `move` applies the acceleration, shoves out a body that is stuck, and otherwise slides it along
 * the axes and tries to climb a step. gather_obstacles fills obstacles_ for a given reach, and the
 * checks and slides after it see only that, so it must run again before anything looks further.
 * The object's velocity is changed in place, but its new position is only returned.
 */
#include "tesselund/host/objects/physics.h"

#include <algorithm>
#include <array>

#include "tesselund/host/map/facing.h"
#include "tesselund/host/map/levels.h"

namespace tesselund::host {
namespace {

// Boxes that overlap by less than this only touch.
constexpr double TOUCH = 1e-6;
// These two bound the cells that one move looks at.
constexpr double MAX_WAY = 16, MAX_REACH = 8;
// How deep, along each axis, a walker may be in nodes and still be shoved out of them.
constexpr double MAX_SHOVE = 0.5 + TOUCH;

// Pointers to the members of one axis, so that the same code serves x, y and z.
struct Axis {
    double Box::*low, Box::*high;
    double Vector::*component;
};
constexpr Axis X = {&Box::x1, &Box::x2, &Vector::x}, Y = {&Box::y1, &Box::y2, &Vector::y},
               Z = {&Box::z1, &Box::z2, &Vector::z};

bool overlap(const Box& a, const Box& b, Axis axis) {
    // A body that reaches 0.0000005 into its neighbour does not overlap it, so rounding does not
    // make a resting body count as stuck.
    return a.*axis.low < b.*axis.high - TOUCH && a.*axis.high > b.*axis.low + TOUCH;
}

bool overlap(const Box& a, const Box& b) {
    return overlap(a, b, Y) && overlap(a, b, X) && overlap(a, b, Z);
}

bool is_clear(const Box& body, const std::vector<Box>& obstacles) {
    return std::ranges::none_of(obstacles, [&](const Box& box) { return overlap(body, box); });
}

// The shoves worth trying along the axis: none, forwards and backwards.
std::array<double, 3> shoves_along(Axis axis, const Box& body, const std::vector<Box>& obstacles) {
    double forwards = 0, backwards = 0;
    for (const Box& obstacle : obstacles) {
        if (!overlap(body, obstacle)) continue;
        // A body from 0.3 to 0.9 in an obstacle from -0.5 to 0.5 has 0.2 to go forwards and 1.4
        // backwards. Only the first is within MAX_SHOVE. The largest such distance counts, to get
        // past all of these obstacles.
        const double past = obstacle.*axis.high - body.*axis.low,
                     before = body.*axis.high - obstacle.*axis.low;
        if (past <= MAX_SHOVE) forwards = std::max(forwards, past);
        if (before <= MAX_SHOVE) backwards = std::max(backwards, before);
    }
    return {0, forwards, -backwards};
}

// The shortest shove that leaves the body clear, or none when it is in too deep.
Vector way_out(const Box& body, const std::vector<Box>& obstacles) {
    std::optional<Vector> best;
    for (const double x : shoves_along(X, body, obstacles)) {
        for (const double y : shoves_along(Y, body, obstacles)) {
            for (const double z : shoves_along(Z, body, obstacles)) {
                const Vector shove = {x, y, z};
                // Up to 27 combinations are tried. The length is compared first, as it costs less
                // than going through the obstacles, and of equally short shoves the first stays.
                if ((!best || length_squared(shove) < length_squared(*best)) &&
                    is_clear(body.moved(shove), obstacles))
                    best = shove;
            }
        }
    }
    return best.value_or(Vector());
}

// Moves the body along the axis as far as it is free, and gives that distance.
template <const Axis& along, const Axis& second, const Axis& third>
double advance(Box& body, double way, const std::vector<Box>& obstacles) {
    if (way == 0) return 0;
    for (const Box& obstacle : obstacles) {
        // Only what overlaps the body on both other axes can be in its way.
        if (!overlap(body, obstacle, second) || !overlap(body, obstacle, third)) continue;
        const double ahead = obstacle.*along.low - body.*along.high,
                     behind = body.*along.low - obstacle.*along.high;
        // With a way of 1 and a gap of 0.25 the body goes 0.25, and with a gap within TOUCH it
        // stays. An obstacle that it is already deeper in does not hold it, so it can still move
        // out.
        if (way > 0 && ahead >= -TOUCH) way = std::min(way, ahead > TOUCH ? ahead : 0);
        if (way < 0 && behind >= -TOUCH) way = std::max(way, behind > TOUCH ? -behind : 0);
    }
    body.*along.low += way;
    body.*along.high += way;
    return way;
}

Box swept(Box box, Vector way) {
    // Grows the box only on the side the way points to: -0.3 to 0.3 with a way of 2 becomes -0.3
    // to 2.3.
    for (const Axis& axis : {X, Y, Z})
        (way.*axis.component < 0 ? box.*axis.low : box.*axis.high) += way.*axis.component;
    return box;
}

Box turned(const Box& box, int facedir) {
    const Vector a = turned_by_facedir({box.x1, box.y1, box.z1}, facedir),
                 b = turned_by_facedir({box.x2, box.y2, box.z2}, facedir);
    // After a turn the former low corner may be the higher one, so low and high are sorted out
    // again.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z),
            std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Box wallmounted_box(const NodeBox& shape, int wallmounted) {
    // Without a box of its own the node is a plate a sixteenth thick; on the floor it reaches from
    // -0.5 to -0.4375.
    constexpr double face = 0.5, plate = 0.5 - 1.0 / 16;
    if (wallmounted == 1)
        return shape.wall_bottom.value_or(Box{-face, -face, -face, face, -plate, face});
    // Values above 5 are treated like 0.
    if (wallmounted == 0 || wallmounted > 5)
        return shape.wall_top.value_or(Box{-face, plate, -face, face, face, face});
    // Indexed by wallmounted - 2: a 3 leaves the side box at -x as it is, and a 2 turns it twice.
    constexpr int turns_from_minus_x[] = {2, 0, 1, 3};
    return turned(shape.wall_side.value_or(Box{-face, -face, -face, -plate, face, face}),
                  turns_from_minus_x[wallmounted - 2]);
}

Vector limited(Vector v, double most) {
    return {std::clamp(v.x, -most, most), std::clamp(v.y, -most, most),
            std::clamp(v.z, -most, most)};
}

// A box from a damaged saved text may be of any size, or no number.
Box limited(const Box& box) {
    // Too large a value becomes 0, not MAX_REACH. NaN fails the comparison and becomes 0 too.
    const auto reach = [](double v) { return std::abs(v) <= MAX_REACH ? v : 0; };
    return {reach(box.x1), reach(box.y1), reach(box.z1),
            reach(box.x2), reach(box.y2), reach(box.z2)};
}

}  // namespace

Position Physics::move(ObjectState& object, double dtime) {
    // Also keeps the division by dtime below from meeting a zero.
    if (dtime <= 0) return object.pos;
    // Bounds the way, not just the speed: at a dtime of 0.1 each axis is held to 160, which makes
    // 16 in this step.
    object.velocity = limited(object.velocity + object.acceleration * dtime, MAX_WAY / dtime);
    const Vector way = object.velocity * dtime;
    if (way == Vector() || !object.properties.physical) return object.pos + way;

    const Box body = limited(object.properties.collisionbox).moved(object.pos);
    gather_obstacles(swept(body, way));
    if (!is_clear(body, obstacles_)) {
        const Vector most = {MAX_SHOVE, MAX_SHOVE, MAX_SHOVE};
        // Reaches further to both sides on every axis, so that a shoved body is checked against
        // the nodes where it would end up.
        gather_obstacles(swept(swept(body, most), most * -1));
        // The shove takes up this step, and the velocity stays for the next. Without a way out the
        // body slides as usual.
        if (const Vector shove = way_out(body, obstacles_); shove != Vector())
            return object.pos + shove;
        gather_obstacles(swept(body, way));
    }
    Vector moved = slide(body, way);
    // A fall cut short means ground underfoot, so a body in mid-air does not climb.
    const bool is_on_ground = way.y < 0 && moved.y != way.y;
    if (is_on_ground && (moved.x != way.x || moved.z != way.z) &&
        object.properties.stepheight > 0) {
        const double height = std::min(object.properties.stepheight, MAX_REACH);
        // The rise needs the nodes above the way as well, which were not gathered before.
        gather_obstacles(swept(swept(body, way), {0, height, 0}));
        const Vector stepped = step_up(body, way, height);
        // A body that meets the step a hair's breadth before the end of its way goes up too.
        const bool is_free_above = stepped.x == way.x && stepped.z == way.z;
        if (is_free_above ||
            std::hypot(stepped.x, stepped.z) > std::hypot(moved.x, moved.z) + TOUCH)
            moved = stepped;
    }
    for (const Axis& axis : {X, Y, Z}) {
        // Only a blocked axis loses its speed, so a body goes on along a wall. Comparing exactly
        // works because `advance` returns an unhindered way unchanged.
        if (moved.*axis.component != way.*axis.component) object.velocity.*axis.component = 0;
    }
    return object.pos + moved;
}

Vector Physics::slide(Box body, Vector way) const {
    // Each axis starts from where the one before it left the body. The body is a copy, so the
    // caller's stays in place.
    way.y = advance<Y, X, Z>(body, way.y, obstacles_);
    way.x = advance<X, Y, Z>(body, way.x, obstacles_);
    way.z = advance<Z, X, Y>(body, way.z, obstacles_);
    return way;
}

// Up, across, and down onto whatever was in the way.
Vector Physics::step_up(const Box& body, Vector way, double height) const {
    Vector moved = slide(body, {way.x, height, way.z});
    // With a height of 0.6, a fall of 0.1 and a step 0.5 high, the body rises 0.6 and may sink
    // 0.7, but lands after 0.1, so moved.y is 0.5. Under a low ceiling it starts down from the
    // height it reached.
    moved.y += slide(body.moved(moved), {0, way.y - moved.y, 0}).y;
    return moved;
}

void Physics::gather_obstacles(const Box& reach) {
    obstacles_.clear();
    const Area touched = {nearest_cell({reach.x1, reach.y1, reach.z1}),
                          nearest_cell({reach.x2, reach.y2, reach.z2})};
    // One layer lower too, since a box such as a door's may reach into the cell above its own.
    Area{touched.min.below(), touched.max}.for_each([&](Cell cell) {
        const Block* block = map_.block_holding(cell);
        // Where the map holds no block, the traits of CONTENT_IGNORE decide whether the body is
        // stopped.
        const ContentId id = block ? block->id(index_in_block(cell)) : CONTENT_IGNORE;
        if (id == CONTENT_AIR) return;
        const NodeTraits::Shape shape = traits_[id].shape;
        if (shape == NodeTraits::Shape::boxes && block) {
            add_node_boxes(cell, id, block->param2[index_in_block(cell)]);
        } else if (shape == NodeTraits::Shape::cube && cell.y >= touched.min.y) {
            // A cube does not reach out of its cell, so those in the extra lower layer are left
            // out.
            obstacles_.push_back(Box::cube(0.5).moved(cell));
        }
    });
}

void Physics::add_node_boxes(Cell cell, ContentId id, int param2) {
    const NodeDefinition& node = *core_.items.content(id).node_or_default;
    const NodeBox& shape = node.collision_box ? *node.collision_box : *node.node_box;
    if (shape.type == NodeBox::Type::wallmounted)
        return obstacles_.push_back(wallmounted_box(shape, param2).moved(cell));
    // These come on top of the fixed boxes, which are added below in any case.
    if (shape.type == NodeBox::Type::connected) add_connections(cell, node, shape);
    const NodeTraits traits = traits_[id];
    // A copy, because the level sets the top of a leveled box: 2 of 8 gives 2 / 8 - 0.5 = -0.25.
    // With a max_level of 0 there is nothing to divide by, and the box keeps its own top.
    for (Box box : shape.fixed) {
        if (shape.type == NodeBox::Type::leveled && traits.max_level > 0)
            box.y2 = double(level_of(traits, id, param2)) / traits.max_level - 0.5;
        obstacles_.push_back(
            turned(box, node.paramtype2 == ParamType2::facedir ? param2 : 0).moved(cell));
    }
}

void Physics::add_connections(Cell cell, const NodeDefinition& node, const NodeBox& shape) {
    // In the order of FACES, since one index picks both the neighbour and the boxes towards it.
    const std::vector<Box>* by_face[] = {&shape.connect_top,   &shape.connect_bottom,
                                         &shape.connect_right, &shape.connect_left,
                                         &shape.connect_back,  &shape.connect_front};
    const NodeSet partners = core_.items.node_set(node.connects_to);
    for (int face = 0; face < 6; ++face) {
        if (!partners.contains(map_.id_at(cell + FACES[face]))) continue;
        for (const Box& box : *by_face[face]) obstacles_.push_back(box.moved(cell));
    }
}

}  // namespace tesselund::host
