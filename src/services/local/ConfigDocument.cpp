/*
 * Looks up configuration members, remembers each pointer asked for, and then walks the tree to
 * list the keys nobody asked for. UnknownKeys is meaningful only after all readers have run, since
 * a key not yet looked up counts as unknown.
 */
#include "services/local/ConfigDocument.h"

namespace services
{

namespace
{
// A key as a JSON pointer writes it: "~" as "~0" and "/" as "~1".
std::string Escaped(const std::string& key)
{
    // "a/b~c" becomes "a~1b~0c", so a slash inside a key is not taken for a new level.
    std::string out;
    for (const char c : key)
    {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}
} // namespace

const ConfigDocument::Json* ConfigDocument::Member(const Json& object, const std::string& pointer,
                                                   const char* key)
{
    if (!object.is_object())
        Refuse(pointer, "an object");
    known_.insert(pointer + "/" + Escaped(key));
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void ConfigDocument::Refuse(const std::string& pointer, const std::string& expected)
{
    throw Bad((pointer.empty() ? std::string("/") : pointer) + ": expected " + expected);
}

std::string ConfigDocument::UnknownKeys() const
{
    std::string out;
    CollectUnknown(root_, "", out);
    return out;
}

void ConfigDocument::CollectUnknown(const Json& object, const std::string& pointer, std::string& out) const
{
    if (!object.is_object())
        return;
    for (const auto& [key, value] : object.items())
    {
        const std::string here = pointer + "/" + Escaped(key);
        // An unknown key is reported once, without its children. Arrays are not searched.
        if (!known_.contains(here))
            out += (out.empty() ? "" : ", ") + here;
        else
            CollectUnknown(value, here, out);
    }
}

bool ConfigDocument::NamesOneFile(const std::string& text)
{
    return text.find('\0') == std::string::npos;
}

bool ConfigDocument::InsideDataFolder(const std::filesystem::path& path)
{
    if (path.empty() || path.has_root_path() || !NamesOneFile(path.native()))
        return false;
    // Normalizing first shows where the path ends up: "a/../b" becomes "b" and passes, "a/../../b"
    // becomes "../b" and is refused, as is "a/..", the folder itself.
    const auto normal = path.lexically_normal();
    return !normal.empty() && normal != "." && *normal.begin() != "..";
}

} // namespace services
