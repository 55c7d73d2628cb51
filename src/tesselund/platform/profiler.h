// Measures where the game's time goes, when the setting `profiler.load` is on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tesselund {

struct Core;

class Profiler : public std::enable_shared_from_this<Profiler> {
public:
    explicit Profiler(Core& core) : core_(core) {}

    // Has the time of each chat command logged at the shutdown.
    void init_chatcommand();
    void time_chatcommand(std::string_view name, const std::function<void()>& run);

private:
    struct Total {
        int calls = 0;
        double seconds = 0;
    };

    Core& core_;
    std::map<std::string, Total, std::less<>> commands_;
};

}  // namespace tesselund
