// The host's services around a running game: time, players, effects and administration.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/object.h"
#include "tesselund/platform/position.h"

namespace tesselund {

class GameTime {
public:
    virtual ~GameTime() = default;

    // The seconds that this world has run.
    virtual double get_gametime() const = 0;
    // A fraction of the day, from 0 at midnight.
    virtual double get_timeofday() const = 0;
    // Setting an earlier time begins a new day.
    virtual void set_timeofday(double fraction) = 0;
    virtual int get_day_count() const = 0;

    // Calls once, in the first later step by which the seconds have passed. It is not saved.
    virtual void after(double seconds, std::function<void()> call) = 0;
    // For a call that holds items which are nowhere else. No save is made without it: a periodic
    // one waits for it, and any other, as at the shutdown, runs it early.
    virtual void after_holding_items(double seconds, std::function<void()> call) = 0;
};

class Players {
public:
    virtual ~Players() = default;

    // In the order of joining. Copy the list to loop over it while somebody may be kicked.
    virtual const std::vector<ObjectRef>& get_connected_players() const = 0;
    // Empty when the player is not online.
    virtual ObjectRef get_player_by_name(std::string_view name) const = 0;

    // To a name that is not online these do nothing.
    virtual void chat_send_player(std::string_view name, std::string_view text) = 0;
    virtual void show_formspec(std::string_view name, std::string_view formname,
                               std::string_view formspec) = 0;
    void chat_send_all(std::string_view text);
};

// Without a position or an object, it is heard everywhere.
struct Sound {
    std::string_view name;
    std::optional<Position> pos;
    ObjectRef object;
    double gain = 1;
    double max_hear_distance = 32;
    bool loop = false;
};

enum class SoundHandle : std::uint64_t {};

struct Particle {
    Position pos;
    Vector velocity, acceleration;
    double expirationtime = 1;
    double size = 1;
    bool collisiondetection = false;
    bool vertical = false;
    std::string_view texture;
};

// Emits `amount` particles over `time` seconds, each drawn between the bounds.
struct ParticleSpawner {
    double amount = 1;
    double time = 1;
    Position minpos, maxpos;
    Vector minvel, maxvel;
    Vector minacc, maxacc;
    double minexptime = 1, maxexptime = 1;
    double minsize = 1, maxsize = 1;
    bool collisiondetection = false;
    bool vertical = false;
    std::string_view texture;
    // The only player who sees it; "" for all.
    std::string_view playername;
};

class Effects {
public:
    virtual ~Effects() = default;

    virtual SoundHandle sound_play(const Sound&) = 0;
    virtual void sound_stop(SoundHandle) = 0;
    virtual void add_particle(const Particle&) = 0;
    virtual void add_particlespawner(const ParticleSpawner&) = 0;
};

// Counters named "player|KEY|NAME" and "total|KEY".
class Statistics {
public:
    virtual ~Statistics() = default;

    virtual double get(std::string_view counter) = 0;
    // Counts for the player and in the total.
    void add(std::string_view key, std::string_view player, double amount = 1) {
        do_add(key, player, amount);
    }

protected:
    virtual void do_add(std::string_view key, std::string_view player, double amount) = 0;
};

struct RollbackAction {
    Cell cell;
    // "player:" and a name.
    std::string actor;
    // Seconds since the Unix epoch.
    std::int64_t time = 0;
    std::string old_node, new_node;
};

struct RollbackOutcome {
    bool success = false;
    Texts log;
};

// The record of the nodes that players changed while `enable_rollback_recording` was on.
class Rollback {
public:
    virtual ~Rollback() = default;

    // Newest first. Nothing while the recording is off.
    virtual std::optional<std::vector<RollbackAction>> get_node_actions(Cell, int range,
                                                                        double seconds,
                                                                        int limit) = 0;
    virtual RollbackOutcome revert_actions_by(std::string_view actor, double seconds) = 0;
};

class Server {
public:
    virtual ~Server() = default;

    virtual bool is_singleplayer() const = 0;
    virtual std::string get_worldpath() const = 0;
    virtual std::string get_server_status() const = 0;
    // The server saves and stops once the running action or step is over.
    virtual void request_shutdown() = 0;

    // "" for the empty password.
    virtual std::string get_password_hash(std::string_view name, std::string_view password) = 0;
    // Without a name: every account may have changed.
    void notify_authentication_modified(std::optional<std::string_view> name = {}) {
        do_notify_authentication_modified(name);
    }

    // A player who is kicked or banned leaves once the running action or step is over.
    bool kick_player(std::string_view name, std::string_view reason = "") {
        return do_kick_player(name, reason);
    }
    virtual bool ban_player(std::string_view name) = 0;
    // False when there is no such ban.
    virtual bool unban_player_or_ip(std::string_view name_or_address) = 0;
    // "ADDRESS|NAME" for each ban, joined by ", ".
    virtual std::string get_ban_list() = 0;
    virtual std::string get_ban_description(std::string_view name_or_address) = 0;

protected:
    virtual void do_notify_authentication_modified(std::optional<std::string_view> name) = 0;
    virtual bool do_kick_player(std::string_view name, std::string_view reason) = 0;
};

// What a host may lack, for the modules that must know.
struct Features {
    bool particle_spawners = true;
    bool heat = true;
    bool punchplayer_hook = true;
};

}  // namespace tesselund
