// Writes what is made from the command line's table of flags:
//   flagdocs man FILE        the manual page, snoutabout(6)
//   flagdocs readme FILE     the README's list of flags, replaced in place between its markers
#include "app/CommandLineHelp.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {
constexpr int kBadArguments = 2;

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    std::cerr << "flagdocs: cannot write " << path << "\n";
    return false;
}

bool ReplaceList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string readme = read.str();
    const std::string list = ReadmeFlagList();
    const std::string_view first = std::string_view(list).substr(0, list.find('\n') + 1);
    const std::string_view last = "<!-- end of flags -->\n";
    // The first marker's text may have changed; its opening is what stays.
    const std::size_t begin = readme.find("<!-- flags:");
    const std::size_t end = readme.find(last);
    if (!in || begin == std::string::npos || end == std::string::npos || end < begin) {
        std::cerr << "flagdocs: " << path << " has no list between '" << first.substr(0, 11) << "' and '"
                  << last.substr(0, last.size() - 1) << "'\n";
        return false;
    }
    return Write(path, readme.substr(0, begin) + list + readme.substr(end + last.size()));
}
}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc == 3 ? argv[1] : "";
    if (what == "man") return Write(argv[2], ManualPage(SNOUT_VERSION)) ? 0 : 1;
    if (what == "readme") return ReplaceList(argv[2]) ? 0 : 1;
    std::cerr << "usage: flagdocs man FILE | flagdocs readme FILE\n";
    return kBadArguments;
}
