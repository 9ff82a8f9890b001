#include "dictionary/DictionaryTree.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdint>

#include "runtime/MessageStream.hpp"

namespace DUVA {

const Format DEFAULT_FORMAT = {1, 0, true};

namespace {

// strtol with base 10 must consume the whole text; the empty text is 0.
bool wholeNumber(const std::string& text, long& number)
{
    if (text.empty()) {
        number = 0;
        return true;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    number = std::strtol(begin, &end, 10);
    return end == begin + text.size();
}

bool isOpening(const std::string& token) { return token == "{" || token == "("; }
bool isClosing(const std::string& token) { return token == "}" || token == ")"; }
bool isBracket(const std::string& token) { return isOpening(token) || isClosing(token); }

void lineEnd(std::ostream& out, const Format& format)
{
    for (int i = 0; i <= format.extraNewlines; ++i) out << '\n';
}

std::string indentation(const Format& format) { return std::string(4 * std::max(format.indent, 0), ' '); }

std::vector<std::string> slice(const std::vector<std::string>& tokens, size_t from, size_t to)
{
    if (from >= to) return {};
    return std::vector<std::string>(tokens.begin() + from, tokens.begin() + to);
}

// Index of the closing bracket that ends the group opened just before `from`, or tokens.size().
size_t matchingClose(const std::vector<std::string>& tokens, size_t from)
{
    int count = 0;
    for (size_t j = from; j < tokens.size(); ++j) {
        if (isOpening(tokens[j])) ++count;
        else if (isClosing(tokens[j]) && --count < 0) return j;
    }
    return tokens.size();
}

bool unbalanced(const std::vector<std::string>& tokens, size_t start)
{
    Error(nullptr) << "Unbalanced brackets in the entry starting with \""
                   << (start < tokens.size() ? tokens[start] : std::string()) << "\"";
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Item

Item::Item(const std::string& name, const std::string& value) : name(name), value(value) {}

Item* Item::Clone() const { return new Item("", ""); }

Item::~Item()
{
    for (Item* child : children) delete child;
}

Item* Item::appendItem(Item* child)
{
    child->parent = this;
    children.push_back(child);
    return child;
}

Item* Item::removeItem(Item* child)
{
    auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end()) return nullptr;
    children.erase(found);
    return child;
}

Item* Item::getItem(const std::string& path, int mode)
{
    Item* current = this;
    size_t begin = 0;
    while (begin < path.size()) {
        size_t end = path.find_first_of("/:", begin);
        const char separator = end == std::string::npos ? '\0' : path[end];
        const std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        const int kind = separator ? separator : mode;

        auto create = [kind](const std::string& name) -> Item* {
            if (kind == '/') return new Block(name);
            if (kind == ':') return new List(name);
            return new Item(name, "");
        };

        long number = 0;
        if (IsFoamList(current) && wholeNumber(part, number)) {
            const auto index = static_cast<uint32_t>(number);
            const size_t size = current->children.size();
            if (index < size) {
                current = current->children[index];
            } else if (index == size) {
                current = current->appendItem(create(""));
            } else {
                Error(nullptr) << "Can't add element " << index << " to list " << current->name
                               << " - not an incremental change.";
                return nullptr;
            }
        } else {
            auto found = std::find_if(current->children.begin(), current->children.end(),
                                      [&part](const Item* child) { return child->name == part; });
            current = found != current->children.end() ? *found : current->appendItem(create(part));
        }
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return current;
}

Item* Item::copy(Item* other)
{
    if (other == this) return this;
    // Copy first, then replace: other may lie inside this entry or hold it.
    std::vector<Item*> copies;
    for (Item* child : other->children) {
        Item* clone = child->Clone();
        clone->copy(child);
        copies.push_back(clone);
    }
    const std::string otherName = other->name, otherValue = other->value;
    for (Item* child : children) delete child;
    children.clear();
    name = otherName;
    value = otherValue;
    for (Item* clone : copies) appendItem(clone);
    return this;
}

bool Item::read(const std::vector<std::string>& tokens)
{
    if (tokens.empty()) return true;
    if (tokens.size() > 2) {
        Error(nullptr) << "Wrong entry starting with \"" << tokens.front() << "\"";
        return false;
    }
    name = tokens[0];
    if (tokens.size() > 1) value = tokens[1];
    return true;
}

bool Item::write(std::ostream& out, Format format)
{
    out << indentation(format) << name << ' ' << value;
    if (format.semicolon && name != "#include") out << ';';
    lineEnd(out, format);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Block

Block::Block(const std::string& name) : Item(name, "") {}
Block::~Block() = default;

Item* Block::Clone() const { return new Block(""); }

bool Block::read(const std::vector<std::string>& tokens)
{
    int depth = 0;
    size_t start = 0;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const std::string& token = tokens[k];
        if (isOpening(token)) {
            ++depth;
        } else if (token == "}") {
            if (depth != 1) {
                if (--depth < 0) return unbalanced(tokens, start);
                continue;
            }
            auto open = std::find(tokens.begin() + start, tokens.begin() + k, "{");
            if (open == tokens.begin() + k) return unbalanced(tokens, start);
            const size_t b = open - tokens.begin();
            auto* block = new Block(b != start ? tokens[start] : std::string());
            if (!block->read(slice(tokens, b + 1, k))) {
                delete block;
                return false;
            }
            appendItem(block);
            start = k + 1;
            depth = 0;
        } else if (token == ")") {
            if (depth != 1) {
                if (--depth < 0) return unbalanced(tokens, start);
                continue;
            }
            depth = 0;
            auto open = std::find(tokens.begin() + start, tokens.begin() + k, "(");
            if (open == tokens.begin() + k) return unbalanced(tokens, start);
            const size_t p = open - tokens.begin();
            long number = 0;
            const bool named = p != start && !wholeNumber(tokens[start], number);
            auto* list = new List(named ? tokens[start] : std::string());
            if (!list->read(slice(tokens, p + 1, k))) {
                delete list;
                return false;
            }
            appendItem(list);
            start = k + 1;
        } else if (token == ";" && depth == 0) {
            if (start != k) {
                auto* item = new Item("", "");
                if (!item->read(slice(tokens, start, k))) {
                    delete item;
                    return false;
                }
                appendItem(item);
            }
            start = k + 1;
        }
    }
    return true;
}

bool Block::write(std::ostream& out, Format format)
{
    const std::string pad = indentation(format);
    if (!name.empty()) out << pad << name << '\n';
    out << pad << "{\n";
    for (Item* child : children) child->write(out, Format{0, format.indent + 1, true});
    out << pad << '}';
    lineEnd(out, format);
    return true;
}

// ---------------------------------------------------------------------------------------------
// List

List::List(const std::string& name) : Item(name, "") {}
List::~List() = default;

Item* List::Clone() const { return new List(""); }

bool List::read(const std::vector<std::string>& tokens)
{
    size_t i = 0;
    while (i < tokens.size()) {
        std::string elementName;
        // A word directly before a bracket names the group it opens.
        if (i + 1 < tokens.size() && isOpening(tokens[i + 1]) && !isBracket(tokens[i])) {
            elementName = tokens[i];
            ++i;
        }
        const std::string& token = tokens[i];
        if (isOpening(token)) {
            const size_t close = matchingClose(tokens, i + 1);
            Item* element;
            if (token == "{") {
                element = new Block(elementName);
            } else {
                long number = 0;
                element = new List(wholeNumber(elementName, number) ? std::string() : elementName);
            }
            if (!element->read(slice(tokens, i + 1, close))) {
                delete element;
                return false;
            }
            appendItem(element);
            i = close + 1;
        } else {
            appendItem(new Item(token, ""));
            ++i;
        }
    }
    return true;
}

bool List::write(std::ostream& out, Format format)
{
    const std::string pad = indentation(format);
    if (!name.empty()) out << pad << name << '\n';
    out << pad << "(\n";
    for (Item* child : children) child->write(out, Format{0, format.indent + 1, false});
    out << pad << ')';
    if (format.semicolon) out << ';';
    lineEnd(out, format);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Incl

Incl::Incl(const std::string& fileName) : Item("#include", "\"" + fileName + "\"") {}
Incl::~Incl() = default;

Item* Incl::Clone() const { return new Incl(""); }

// ---------------------------------------------------------------------------------------------

bool IsInteger(const std::string& text, unsigned int& number)
{
    long parsed = 0;
    const bool whole = wholeNumber(text, parsed);
    number = static_cast<unsigned int>(parsed);
    return whole;
}

bool IsFoamList(const Item* item) { return dynamic_cast<const List*>(item) != nullptr; }

}  // namespace DUVA
