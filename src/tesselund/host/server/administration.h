// What an operator asks of the server as a whole: its state, kicks, bans and the shutdown.
#pragma once

#include "tesselund/host/engine.h"
#include "tesselund/host/players/player_list.h"

namespace tesselund::host {

class Administration : public Server {
public:
    Administration(const EngineOptions& options, Database& database, PlayerList& players,
                   const GameTime& time)
        : options_(options),
          database_(database),
          players_(players),
          time_(time),
          started_at_(time.get_gametime()) {}

    bool is_singleplayer() const override { return options_.singleplayer; }
    std::string get_worldpath() const override { return options_.world_path.string(); }
    std::string get_server_status() const override;
    void request_shutdown() override { is_shutdown_requested_ = true; }
    bool is_shutdown_requested() const { return is_shutdown_requested_; }

    std::string get_password_hash(std::string_view name, std::string_view password) override;
    // This host keeps nothing of an account: it asks the handler each time.
    void do_notify_authentication_modified(std::optional<std::string_view>) override {}

    bool do_kick_player(std::string_view name, std::string_view reason) override;
    bool ban_player(std::string_view name) override;
    bool unban_player_or_ip(std::string_view name_or_address) override;
    std::string get_ban_list() override;
    std::string get_ban_description(std::string_view name_or_address) override;

private:
    const EngineOptions& options_;
    Database& database_;
    PlayerList& players_;
    const GameTime& time_;
    double started_at_;
    bool is_shutdown_requested_ = false;
};

}  // namespace tesselund::host
