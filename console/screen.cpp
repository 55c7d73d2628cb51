/*
 * Writes a session's answers to two streams: log lines to `log_`, everything else to `out_`, as
 * one JSON line for each answer or as text. As text, the events come first in their order, then
 * the forms, the result, the note and the error. `worth_logging` decides for all methods which log
 * events are shown.
 */
#include "console/screen.h"

#include <algorithm>
#include <set>

namespace tesselund::console {
namespace {

const host::LogEvent* worth_logging(const host::Event& event) {
    const auto* line = std::get_if<host::LogEvent>(&event);
    return line && line->level != LogLevel::info ? line : nullptr;
}

}  // namespace

// Looks at the note and the events alone: an answer with only a result or an error counts as
// having no text.
bool Screen::has_text(const Answer& answer) {
    return !answer.note.empty() || std::ranges::any_of(answer.events, [](const host::Event& event) {
        return worth_logging(event) || std::holds_alternative<host::ChatEvent>(event) ||
               std::holds_alternative<host::ConsoleEvent>(event) ||
               std::holds_alternative<host::FormEvent>(event);
    });
}

void Screen::show(const Answer& answer) {
    if (json_) {
        show_log(answer);
        out_ << json_line(answer) << std::endl;
        return;
    }
    // Several form events for one reader write the form once, after all events, with the text that
    // the session gives by then.
    std::set<std::string> shown_forms;
    for (const host::Event& event : answer.events) {
        show_event(event);
        if (const auto* form = std::get_if<host::FormEvent>(&event)) shown_forms.insert(form->to);
    }
    for (const std::string& reader : shown_forms) write(session_.form_text_for(reader));
    write(result_text(answer.result));
    write(answer.note);
    if (answer.error) write("Error: " + *answer.error);
}

void Screen::show_log(const Answer& answer) {
    for (const host::Event& event : answer.events) {
        if (worth_logging(event)) show_event(event);
    }
}

void Screen::show_event(const host::Event& event) {
    if (const host::LogEvent* logged = worth_logging(event)) {
        const bool is_marked = logged->level != LogLevel::none;
        // Joined into one piece first, because the log is flushed after each insertion.
        log_ << concat(is_marked ? concat(host::name_of(logged->level), ": ") : "", logged->text,
                       "\n");
    } else if (const auto* chat = std::get_if<host::ChatEvent>(&event)) {
        // Further lines are indented by four spaces, so that they do not look like messages of
        // their own.
        write(concat("[to ", chat->to, "] ", replace_all(chat->text, "\n", "\n    ")));
    } else if (const auto* line = std::get_if<host::ConsoleEvent>(&event)) {
        write(line->text);
    }
}

void Screen::write(std::string_view text) {
    // The flush after each text lets `is_read` notice a lost reader before the next line is asked
    // for.
    if (!text.empty()) out_ << printable(text) << std::endl;
}

}  // namespace tesselund::console
