#pragma once
// The entry tree of an OpenFOAM dictionary: plain entries, blocks in braces, lists in parentheses
// and include lines, addressed by paths such as "ddtSchemes/default" or "a/b:2".
#include <ostream>
#include <string>
#include <vector>

namespace DUVA {

// Formatting state handed by value to every write.
struct Format
{
    int extraNewlines;  // empty lines after the entry
    int indent;         // four blanks per level
    bool semicolon;     // close plain entries and lists with ";"
};

extern const Format DEFAULT_FORMAT;

// A named entry with a value text; the root of every kind of entry. Owns its children.
class Item
{
public:
    Item(const std::string& name, const std::string& value);
    virtual Item* Clone() const;
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Takes ownership of child and makes it the last child.
    virtual Item* appendItem(Item* child);
    // Takes child out of the children (not destroyed); null when it was not a child.
    virtual Item* removeItem(Item* child);
    // The entry at path, created on the way where missing; mode 0, '/' or ':' chooses the kind
    // created for the last part. Null after an error.
    virtual Item* getItem(const std::string& path, int mode);
    // Makes this entry a deep copy of other.
    virtual Item* copy(Item* other);
    virtual bool read(const std::vector<std::string>& tokens);
    virtual bool write(std::ostream& out, Format format);

    std::string name;
    std::string value;
    Item* parent = nullptr;
    std::vector<Item*> children;
};

// A named sub-dictionary in braces.
class Block : public Item
{
public:
    explicit Block(const std::string& name);
    Item* Clone() const override;
    ~Block() override;
    using Item::read;
    using Item::write;
    bool read(const std::vector<std::string>& tokens) override;
    bool write(std::ostream& out, Format format) override;
};

// A named list in parentheses; every case file is one.
class List : public Item
{
public:
    explicit List(const std::string& name);
    Item* Clone() const override;
    ~List() override;
    using Item::read;
    using Item::write;
    bool read(const std::vector<std::string>& tokens) override;
    bool write(std::ostream& out, Format format) override;
};

// An include line: "#include" and the quoted file name, without semicolon.
class Incl : public Item
{
public:
    explicit Incl(const std::string& fileName);
    Item* Clone() const override;
    ~Incl() override;
};

// True when the whole text is a decimal integer (the empty text counts as 0).
bool IsInteger(const std::string& text, unsigned int& number);
// True when item is a List or derived from it; false for null.
bool IsFoamList(const Item* item);

}  // namespace DUVA
