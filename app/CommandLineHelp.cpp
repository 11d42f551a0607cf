/*
 * Turns the table of flags and the fixed sentences below into the --help text, a usage reminder, a
 * roff manual page and a Markdown list. The three longer texts go through the groups in the order
 * of kGroups and pick that group's rows from the table, so a new row appears in all of them.
 * Spelled writes a flag for --help and Markdown, and RoffFlag writes it for the manual, where the
 * plain spelling would lack the escapes.
 */
#include "app/CommandLineHelp.h"

#include "app/CommandLineFlags.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {
constexpr std::string_view kSummary = "a maze game for children of three to seven";
constexpr std::string_view kSynopsis = "snoutabout [FLAG]...";
// A group that is not named here is left out of the help, the manual and the README list alike.
constexpr std::array<eFlagGroup, 2> kGroups{eFlagGroup::FAMILY, eFlagGroup::TESTING};

// The manual's paragraphs beyond the flags, one string a paragraph.
constexpr std::array<std::string_view, 3> kDescription{
    "A little pig is swiped through 90 mazes in three worlds (Classic, Enemies, Traps), earning one to "
    "three stars a level by how few swipes it takes, and meets the enemy of each world in a duel of rock, "
    "paper and scissors. Six minigames sit beside the mazes: racing, a magician's shell game, planet "
    "hopping, jumping up floating blocks, four in a row against the computer and air hockey.",
    "A page for parents holds the settings (music, sound effects, full screen), the privacy text and the "
    "links out of the game, all behind a parental gate. Progress is saved as the child plays.",
    "Everything is played with one finger on a touch screen, or with the mouse (a press and release is a "
    "tap, a drag is a swipe). Escape goes back (on the main menu it quits), F11 switches full screen, and "
    "the arrow keys swipe in the mazes.",
};
// The manual prints these between .nf and .fi, so each string stays a line of its own.
constexpr std::array<std::string_view, 6> kScriptLines{
    "1.0  tap 0.5 0.62            # press and release at a point",
    "2.0  tap @buttonEasy         # the centre of the named object",
    "3.5  swipe up                # a 200-pixel swipe from the screen centre",
    "3.5  swipe 0.5 0.5 0.5 0.3   # from one point to another over 0.1 s",
    "4.0  key escape              # also x, up, down, left, right, enter",
    "9.0  screenshot shot.png     # the frame at that time",
};

// Gives "--help, -h" for a flag with an alias and "--size WxH" for one with a value.
std::string Spelled(const CommandLineFlag& flag) {
    std::string text(flag.name);
    if (!flag.alias.empty()) text += fmt::format(", {0}", flag.alias);
    if (!flag.value.empty()) text += fmt::format(" {0}", flag.value);
    return text;
}

// Text set in roff: backslashes and minus signs escaped, and no line starting with a control
// character.
std::string Roff(std::string_view text) {
    // Going character by character keeps the added backslashes from being escaped again. The \&
    // put at the start and after each newline prints nothing, but keeps a dot or an apostrophe
    // there from being read as a request: --mute becomes \&\-\-mute.
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
        if (c == '\n') out += "\\&";
    }
    return "\\&" + out;
}

// Only the parts go through Roff, as it would escape the backslashes of the font changes and print
// them as text. --size WxH becomes \fB\&\-\-size\fR \fI\&WxH\fR.
std::string RoffFlag(const CommandLineFlag& flag) {
    std::string text = fmt::format("\\fB{0}\\fR", Roff(flag.name));
    if (!flag.alias.empty()) text += fmt::format(", \\fB{0}\\fR", Roff(flag.alias));
    if (!flag.value.empty()) text += fmt::format(" \\fI{0}\\fR", Roff(flag.value));
    return text;
}
}  // namespace

std::string HelpText() {
    std::size_t column = 0;
    // A first pass finds the widest spelling, so that the descriptions line up. It is "--store
    // Google|Amazon" with 21 characters, so with the two spaces on either side each description
    // starts after 25.
    for (const CommandLineFlag& flag : CommandLineFlags()) column = std::max(column, Spelled(flag).size());
    std::string text = fmt::format("usage: {0}\nSnoutabout, {1}.\n", kSynopsis, kSummary);
    for (const eFlagGroup group : kGroups) {
        text += fmt::format("\n{0}:\n", FlagGroupHeading(group));
        for (const CommandLineFlag& flag : CommandLineFlags()) {
            if (flag.group == group)
                text += fmt::format("  {0:<{1}}  {2}\n", Spelled(flag), column, flag.description);
        }
    }
    return text;
}

std::string UsageText() {
    return fmt::format("usage: {0}  ('snoutabout --help' lists the flags)\n", kSynopsis);
}

std::string ManualPage(const std::string& version) {
    // The empty quotes are the date field. Left blank, it keeps the page the same for the same
    // version and flags, whatever day it is made.
    std::string page = fmt::format(".TH SNOUTABOUT 6 \"\" \"Snoutabout {0}\" \"Games\"\n", Roff(version));
    page += fmt::format(".SH NAME\nsnoutabout \\- {0}\n", Roff(kSummary));
    page += ".SH SYNOPSIS\n.B snoutabout\n[\\fIFLAG\\fR]...\n";
    page += ".SH DESCRIPTION\n";
    for (const std::string_view paragraph : kDescription) page += fmt::format(".PP\n{0}\n", Roff(paragraph));
    page += ".SH OPTIONS\n";
    for (const eFlagGroup group : kGroups) {
        page += fmt::format(".SS \"{0}\"\n", FlagGroupHeading(group));
        // .TP takes the next line as the tag and what follows as its indented body, so a flag's
        // spelling must stay on one line.
        for (const CommandLineFlag& flag : CommandLineFlags()) {
            if (flag.group == group)
                page += fmt::format(".TP\n{0}\n{1}\n", RoffFlag(flag), Roff(flag.description));
        }
    }
    // .PP ends the hanging indent of the last flag; without it this paragraph would read as part
    // of that flag's description.
    page += ".PP\n" +
            Roff(
                "A flag given for one run holds over the settings without changing them. A bad flag or "
                "value prints a message and ends the game with exit status 2.") +
            "\n";
    // Requests such as .SH are joined on outside Roff, whose leading \& would turn them into
    // ordinary text. Each must also start a line, hence the newline that closes every block.
    page +=
        ".SH KIOSK\n" +
        Roff(
            "A kiosk run (--kiosk) offers no way out of the game to a child. A grown-up ends it through "
            "the parental gate: the settings on the parents' page then have a \"Quit the game\" row. From "
            "the session (logging out) or a terminal, kill, or Ctrl-C where it was started, sends the signal "
            "(SIGTERM, SIGINT or SIGHUP) that ends the run after the save in hand is written, with exit "
            "status 0.") +
        "\n";
    page += ".SH SCRIPTS\n" +
            Roff(
                "A script for --script has one command a line; # starts a comment. Times are seconds since "
                "the start, points fractions of the width and height from the top left:") +
            "\n.PP\n.nf\n.RS\n";
    // Each line is escaped by itself and keeps its own newline, which the no-fill mode opened
    // above preserves. The indent and that mode are then closed in reverse order, or they would
    // run on into the next section.
    for (const std::string_view line : kScriptLines) page += Roff(line) + "\n";
    page += ".RE\n.fi\n";
    // The paths after .I are written without Roff, which works because they hold no minus sign or
    // backslash. A path with either would need it.
    page +=
        ".SH FILES\n.TP\n.I $XDG_DATA_HOME/snoutabout\n" +
        Roff(
            "(by default ~/.local/share/snoutabout): the saved progress (UserData.dat, with the previous "
            "good copy beside it) and the analytics events, which never leave the machine (events.jsonl).") +
        "\n.TP\n.I $XDG_CONFIG_HOME/snoutabout\n" +
        Roff(
            "(by default ~/.config/snoutabout): the settings and preferences (prefs.json); one left beside "
            "the progress by an earlier version is moved here once.") +
        "\n.TP\n.I $XDG_STATE_HOME/snoutabout\n" +
        Roff("(by default ~/.local/state/snoutabout): the log (snoutabout.log).") + "\n.PP\n" +
        Roff(
            "--data-dir DIR keeps all of them in DIR instead. A damaged file is kept aside under a numbered "
            "name.") +
        "\n";
    // These statuses are written by hand, not taken from the code. A change to one, such as the 1
    // that App::Run returns when the screenshot cannot be written, has to be repeated here.
    page +=
        ".SH \"EXIT STATUS\"\n" +
        Roff(
            "0 when the game ends, also on SIGTERM, SIGINT or SIGHUP, and when another copy of the game "
            "already has the data folder open; 1 when a run cannot show its window or write its screenshot, "
            "when its display goes away, or when the game's content (the snoutabout-data package) is not "
            "installed; 2 for a bad flag or value.") +
        "\n";
    return page;
}

std::string ReadmeFlagList() {
    std::string text =
        "<!-- flags: made from app/CommandLineFlags.cpp by tools/flagdocs; a test compares -->\n";
    for (const eFlagGroup group : kGroups) {
        // The blank line after the heading separates it from the table, which Markdown would
        // otherwise not reliably recognise.
        text += fmt::format("\n{0}:\n\n| Flag | What it does |\n|---|---|\n", FlagGroupHeading(group));
        for (const CommandLineFlag& flag : CommandLineFlags()) {
            if (flag.group != group) continue;
            // Each inserted backslash pushes its bar one place on, so the search resumes at bar +
            // 2; from bar + 1 it would find the same bar for ever. In "--store Google|Amazon" the
            // bar moves from 14 to 15 and the search goes on from 16.
            std::string spelled = Spelled(flag);
            // A bar would end the table's cell.
            for (std::size_t bar = spelled.find('|'); bar != std::string::npos;
                 bar = spelled.find('|', bar + 2))
                spelled.insert(bar, "\\");
            // Only the spelling is escaped, so a description in the table must not contain a bar.
            text += fmt::format("| `{0}` | {1} |\n", spelled, flag.description);
        }
    }
    text += "\n<!-- end of flags -->\n";
    return text;
}
