/*
 * Chooses the settings path for a program from two environment values, and creates the folders for
 * it as a separate step. The first step only looks at the disk and yields either a file path or a
 * reason for having none. The second takes that result and makes the missing folders one level at
 * a time. The home field links the two: it is filled only when the config folder is still missing,
 * and creation then starts from home.
 */
#include "files/settings_place.h"

#include "files/file_path.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool absolute(const char* path) {
    return path != nullptr && *path != '\0' && file_path(path).is_absolute();
}

bool is_folder(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw: a path that cannot be examined counts as no folder.
    return fs::is_directory(file_path(path), error);
}

// Why what was to be a folder is none: a file in its place is no missing folder.
std::string not_there(const std::string& what, const std::string& path) {
    std::error_code error;
    const bool something_there = fs::exists(file_path(path), error);
    return something_there ? path + " is not a folder" : what + " " + path + " does not exist";
}

// Whether path lies inside folder, judged by their names alone.
bool lies_inside(const std::string& path, const std::string& folder) {
    const fs::path inner = file_path(path).lexically_normal();
    const fs::path outer = file_path(folder).lexically_normal();
    const fs::path relative = inner.lexically_relative(outer);
    // Against "/home/a", "/home/a/.config" gives ".config" and is inside, "/home/ab" gives "../ab"
    // and is not, and the folder itself gives "." and is not.
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

} // namespace

settings_place find_settings_place(const char* xdg_config_home, const char* home,
                                   std::string_view program) {
    settings_place place;
    if (absolute(xdg_config_home))
        place.config = xdg_config_home;
    else if (absolute(home))
        place.config = file_path_text(file_path(home) / ".config");
    else {
        place.reason = "there is no home folder to keep them in";
        return place;
    }
    const bool home_there = absolute(home) && is_folder(home);
    if (!is_folder(place.config)) {
        if (!home_there || !lies_inside(place.config, home)) {
            place.reason = absolute(home) && !home_there
                               ? not_there("the home folder", home)
                               : not_there("the folder", place.config);
            place.config.clear();
            return place;
        }
        place.home = home;
    }
    const std::string name(program);
    place.file = file_path_text(file_path(place.config) / name / (name + ".conf"));
    return place;
}

file_result make_settings_folder(const settings_place& place) {
    if (!place.found())
        return file_result::failure(file_problem::cannot_write, place.reason);
    const fs::path folder = file_path(place.file).parent_path();
    std::error_code error;
    if (fs::is_directory(folder, error))
        return file_result::ok();
    // Only below a folder that exists: the config folder itself, or the home
    // it is made in.
    const fs::path ground = file_path(place.home.empty() ? place.config : place.home);
    // The disk may have changed since the place was found; a home that has vanished is reported,
    // not made anew.
    if (!fs::is_directory(ground, error))
        return file_result::failure(file_problem::cannot_write,
                                    "the folder " + file_path_text(ground) + " is gone");
    fs::path made = ground;
    // From "/home/a" to "/home/a/.config/prog" the parts are ".config" and then "prog", so each
    // parent exists before its child is made.
    for (const fs::path& part : folder.lexically_relative(ground)) {
        made /= part;
        // A folder already there keeps its permissions.
        if (fs::is_directory(made, error))
            continue;
        if (!fs::create_directory(made, error) && !fs::is_directory(made, error))
            return file_result::failure(file_problem::cannot_write,
                                        "the folder " + file_path_text(made) +
                                            " cannot be made (" + error.message() + ")");
        fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    return file_result::ok();
}
