// The whole game, started from the input as its settings and played through what they govern.
// From a line "-- armor.conf" on, the input is that file instead.
#include "fuzz/targets.h"
#include "fuzz/watched_session.h"

namespace tesselund::fuzz {
namespace {

constexpr std::string_view PLAY = R"(join bob
join ann
go 8,2,8
set 5,1,5..11,1,11 default:dirt_with_grass
hold harnock:helmet_steel
move me/main/1 detached:ann_armor/armor/1
inventory
hold protector:protect
place 6,1,6
punch 6,2,6
hold mobs_monster:stone_monster
place 9,1,9
hold default:sand 5
place 7,1,9
drop
set 8,2,8 fire:basic_flame
set 11,2,11 default:water_source
set 11,2,5 tnt:tnt_burning
as bob
go 7,2,7
dig 7,1,7
punch #2
step 2.5
as ann
punch #1
/die
step 2
respawn
player
node 8,2,8
/time
/status)";

void start_and_play(std::string_view input) {
    const std::string_view settings = input.substr(0, input.find("-- armor.conf"));
    std::optional<WatchedSession> session;
    try {
        session.emplace(WatchedSession::Files{
            {"tesselund.conf", std::string(settings)},
            {"world/armor.conf", std::string(input.substr(settings.size()))}});
    } catch (const Error& error) {
        return require(contains(error.what(), "armor.conf:"),
                       concat("only a faulty armor.conf stops the start, but: ", error.what()));
    }
    session->play(PLAY);
    session->finish();
}

}  // namespace

Target configured_game() {
    return start_and_play;
}

}  // namespace tesselund::fuzz
