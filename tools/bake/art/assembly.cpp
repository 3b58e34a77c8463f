/*
 * Flattens a drawing and the parts it refers to into one SVG tree, copying node by node. A Scope
 * travels down the recursion with the current file, the variables and the shown and hidden names;
 * `varied` layers changes on it and `entering` moves it into a file. A <use> is replaced by a copy
 * of its target, while other links go through `define`, which copies the target into `definitions`
 * and hands back a local id. Known ids and styled files are shared by successive `add` calls.
 */
#include "bake/art/assembly.h"

#include <algorithm>
#include <optional>

#include "bake/art/svg.h"

namespace bake {
namespace {

// Uses are expanded by copying, so one that contains itself would recurse without end; depth 24
// still passes and 25 throws in `entering`.
constexpr int kDeepestUse = 24;
constexpr std::string_view kDrawnOnlyByReference =
    "defs symbol style linearGradient radialGradient pattern clipPath mask filter marker title desc metadata";
/// Shading and posing read and write these, so they are moved out of `style`, which would override them.
constexpr std::string_view kPlainProperties = "fill stroke stroke-width display opacity";

std::vector<std::pair<std::string, std::string>> declarationsOf(std::string_view style) {
    std::vector<std::pair<std::string, std::string>> declarations;
    for (const std::string& declaration : split(style, ";")) {
        const auto [name, value] = cut(declaration, ":");
        if (!value.empty()) declarations.emplace_back(trimmed(name), trimmed(value));
    }
    return declarations;
}

Variation variationOf(pugi::xml_node element) {
    Variation variation{.shown = split(element.attribute("data-show").value(), ", "),
                        .hidden = split(element.attribute("data-hide").value(), ", ")};
    for (const auto& [name, value] : declarationsOf(element.attribute("style").value())) {
        if (name.starts_with("--")) variation.settings.emplace_back(name.substr(2), value);
    }
    return variation;
}

bool isCalledAny(pugi::xml_node element, const Words& names) {
    return std::ranges::any_of(names, [&](const std::string& name) { return isCalled(element, name); });
}

// `from` must not lie after the opening bracket. In `var(--a, var(--b))` from 0, the depth reaches
// 2 at the inner bracket, falls to 1 at index 16 and to 0 at 17, which is returned.
size_t closingBracket(const std::string& text, size_t from) {
    int depth = 0;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    throw Fault("missing ')' in '{}'", text);
}

/// Replaces each `function(...)` in `text` by what `replace` makes of its arguments.
std::string replaceCalls(std::string text, std::string_view opening, auto&& replace) {
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        const size_t start = at + opening.size();
        const size_t end = closingBracket(text, at);
        const std::string result = replace(text.substr(start, end - start));
        text.replace(at, end + 1 - at, result);
        // Steps over the result instead of scanning it again: `url(#definition-0)` contains the
        // opening itself and would be replaced forever.
        at += result.size();
    }
    return text;
}

/// Turns a copied <svg> or <symbol> into a plain group.
void dropCanvas(pugi::xml_node element) {
    element.set_name("g");
    for (const char* name : {"viewBox", "x", "y", "width", "height", "xmlns"}) element.remove_attribute(name);
}

/// The transform that fits a used canvas into the size that the <use> or the canvas itself asks for.
std::string fitting(pugi::xml_node canvas, pugi::xml_node use) {
    const Box box = viewBoxOf(canvas);
    if (box.width <= 0 || box.height <= 0) return {};
    // The size comes wholly from one of the two, so a <use> with just a width doesn't borrow the
    // canvas's height. A missing side follows the other's scale; with neither, the scale is 1.
    const pugi::xml_node sized = use.attribute("width") || use.attribute("height") ? use : canvas;
    double scaleX = sized.attribute("width").as_double() / box.width;
    double scaleY = sized.attribute("height").as_double() / box.height;
    if (scaleX <= 0) scaleX = scaleY > 0 ? scaleY : 1;
    if (scaleY <= 0) scaleY = scaleX;

    const bool stretches = std::string_view(canvas.attribute("preserveAspectRatio").value()) == "none";
    // Unless the canvas stretches, the smaller scale keeps its proportions and the result is
    // centred. A canvas of `0 0 10 20` in a 40 by 40 use has scales 4 and 2, so it is drawn at 2
    // and covers x from 10 to 30.
    const double scale = std::min(scaleX, scaleY);
    return fmt::format("translate({:g} {:g}) scale({:g} {:g}) translate({:g} {:g})", box.width * scaleX / 2,
                       box.height * scaleY / 2, stretches ? scaleX : scale, stretches ? scaleY : scale,
                       -box.x - box.width / 2, -box.y - box.height / 2);
}

/// A clip may hold only shapes, so the groups that its uses became are dissolved.
void dissolveGroups(pugi::xml_node clip) {
    while (const pugi::xml_node group = clip.child("g")) {
        while (const pugi::xml_node child = group.first_child()) {
            // The group's transform goes before the child's own, since it applied outside it. A
            // child that is itself a group lands in `clip` and is dissolved by a later round of
            // the outer loop.
            const std::string own = child.attribute("transform").value();
            set(child, "transform", group.attribute("transform").value());
            appendTransform(child, own);
            clip.append_move(child);
        }
        clip.remove_child(group);
    }
}

}  // namespace

void Assembly::add(Part part, const Variation& variation, pugi::xml_node parent) {
    // The caller's variation is laid down first, because `entering` applies a file's defaults just
    // where a variable is still unset.
    const Scope scope = entering(*part.file, varied({}, variation));
    const pugi::xml_node root = part.file->document.document_element();
    const pugi::xml_node sheet = parent.append_child("g");
    copyAttributes(root, sheet, scope);
    dropCanvas(sheet);
    if (part.element == root) return copyChildren(root, sheet, scope);

    pugi::xml_node element = copy(part.element, sheet, scope);
    element.remove_attribute("display");
    if (is(element, "svg symbol")) dropCanvas(element);
}

// Values are resolved against the incoming scope, not against one another, so `--a: var(--b); --b:
// var(--a)` swaps the two. The bare name of a variable or palette colour also stands for its
// value. A hex colour brings `-light`, `-shade` and `-deep` tones along, but a tone written in the
// same variation wins, whichever comes first.
Assembly::Scope Assembly::varied(Scope scope, const Variation& variation) const {
    Variables changes;
    for (const auto& [name, written] : variation.settings) {
        const std::string* named = lookUp(written, scope);
        const std::string value = named ? *named : withValues(written, scope);
        changes[name] = value;
        if (!isHexColour(value)) continue;
        const Palette& palette = library.palette;
        changes.emplace(name + "-light", palette.lighter(value));
        changes.emplace(name + "-shade", palette.darker(value));
        changes.emplace(name + "-deep", palette.darker(palette.darker(value)));
    }
    changes.merge(scope.variables);
    scope.variables = std::move(changes);
    scope.shown.insert(scope.shown.end(), variation.shown.begin(), variation.shown.end());
    scope.hidden.insert(scope.hidden.end(), variation.hidden.begin(), variation.hidden.end());
    return scope;
}

Assembly::Scope Assembly::entering(const SvgFile& file, Scope scope) {
    if (++scope.depth > kDeepestUse) throw Fault("a part of {} uses itself", file.path.string());
    if (scope.file == &file) return scope;
    scope.file = &file;
    // Defaults go in one at a time, so a later one can refer to an earlier one. A variable that
    // the caller has set keeps its value, and so do the tones derived from it.
    for (const auto& setting : variationOf(file.document.document_element()).settings) {
        if (!scope.variables.contains(setting.first)) scope = varied(std::move(scope), {.settings = {setting}});
    }
    // A file's sheet is added once per Assembly, with the values of the scope that enters the file
    // first.
    if (!file.styleSheet.empty() && styledFiles.insert(&file).second) {
        const std::string rules = withLocalLinks(withValues(file.styleSheet, scope), scope);
        definitions.append_child("style").text() = rules.c_str();
    }
    return scope;
}

// The scope is asked first, so a setting can replace a palette colour of the same name. The
// pointer leads into the scope or the library and must not outlive them.
const std::string* Assembly::lookUp(std::string_view name, const Scope& scope) const {
    for (const Variables* variables : {&scope.variables, &library.palette.colours}) {
        if (const auto found = variables->find(name); found != variables->end()) return &found->second;
    }
    return nullptr;
}

std::string Assembly::withValues(std::string text, const Scope& scope) const {
    return replaceCalls(std::move(text), "var(--", [&](const std::string& arguments) {
        const auto [name, fallback] = cut(arguments, ",");
        if (const std::string* value = lookUp(name, scope)) return *value;
        if (fallback.empty()) throw Fault("{} uses --{}, which nothing sets", scope.file->path.string(), name);
        return withValues(trimmed(fallback), scope);
    });
}

std::string Assembly::withLocalLinks(std::string text, const Scope& scope) {
    return replaceCalls(std::move(text), "url(",
                        [&](const std::string& reference) { return "url(#" + define(reference, scope) + ")"; });
}

/// A definition is copied once for each set of variables, since its colours may depend on them.
std::string Assembly::define(std::string_view reference, const Scope& scope) {
    const Part part = library.find(reference, *scope.file);
    // The id is entered before the copying starts, so a link back to the same definition finds it
    // instead of recursing. Nested definitions may add entries meanwhile; a map keeps `known`
    // valid through that.
    const auto [known, isNew] =
        definedIds.emplace(std::pair(part.element, scope.variables), fmt::format("definition-{}", definedIds.size()));
    if (isNew) {
        const pugi::xml_node definition = copy(part.element, definitions, entering(*part.file, scope));
        set(definition, "id", known->second);
        if (is(definition, "clipPath")) dissolveGroups(definition);
    }
    return known->second;
}

pugi::xml_node Assembly::copy(pugi::xml_node source, pugi::xml_node parent, const Scope& outer) {
    // Tested against the outer scope, so an element's own `data-hide` reaches its descendants and
    // not itself. It also comes before the test for `shown`, so hiding wins over showing.
    if (isCalledAny(source, outer.hidden)) return {};
    // A file's root gives only defaults, which `entering` has applied.
    const bool isRoot = source.parent().type() == pugi::node_document;
    const bool varies = source.attribute("style") || source.attribute("data-show") || source.attribute("data-hide");
    const auto inner = varies && !isRoot ? std::optional(varied(outer, variationOf(source))) : std::nullopt;
    const Scope& scope = inner ? *inner : outer;

    pugi::xml_node target = parent.append_child(source.name());
    copyAttributes(source, target, scope);
    if (isCalledAny(source, scope.shown)) target.remove_attribute("display");
    if (is(source, "use")) {
        expandUse(target, scope);
    } else if (const auto link = target.attribute("href"); link && !is(source, "image")) {
        set(target, "href", "#" + define(link.value(), scope));
    }
    copyChildren(source, target, scope);
    return target;
}

// The style's plain properties come after the attributes, so that they replace one of the same
// name, as CSS would. `--a:#ff0000;fill:var(--a);cursor:help` becomes a `fill` of `#ff0000` and
// the style `cursor:help;`, without the variable.
void Assembly::copyAttributes(pugi::xml_node source, pugi::xml_node target, const Scope& scope) {
    const auto resolved = [&](const std::string& text) { return withLocalLinks(withValues(text, scope), scope); };
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string_view name = attribute.name();
        // Prefixed attributes, `xmlns:` declarations among them, are dropped, and `xlink:href`
        // becomes `href`, the one spelling that `copy` and `expandUse` look for.
        if (name == "style" || (name.find(':') != name.npos && !isAmong(name, "xlink:href xml:space"))) continue;
        set(target, name == "xlink:href" ? "href" : attribute.name(), resolved(attribute.value()));
    }
    std::string style;
    for (const auto& [name, value] : declarationsOf(source.attribute("style").value())) {
        if (isAmong(name, kPlainProperties)) {
            set(target, name.c_str(), resolved(value));
        } else if (!name.starts_with("--")) {
            style += fmt::format("{}:{};", name, resolved(value));
        }
    }
    if (!style.empty()) set(target, "style", style);
}

void Assembly::copyChildren(pugi::xml_node source, pugi::xml_node target, const Scope& scope) {
    for (const pugi::xml_node child : source) {
        if (child.type() != pugi::node_element) {
            target.append_child(pugi::node_pcdata).set_value(withValues(child.value(), scope).c_str());
        } else if (!is(child, kDrawnOnlyByReference)) {
            copy(child, target, scope);
        }
    }
}

// `use` is the copy in the output, with its values already resolved. It ends as a group around the
// target's copy, so its own attributes still reach the content.
void Assembly::expandUse(pugi::xml_node use, const Scope& scope) {
    const std::string reference = use.attribute("href").value();
    if (reference.empty()) throw Fault("a <use> in {} has no href", scope.file->path.string());
    const Part part = library.find(reference, *scope.file);
    if (use.attribute("x") || use.attribute("y")) {
        appendTransform(
            use, fmt::format("translate({:g} {:g})", use.attribute("x").as_double(), use.attribute("y").as_double()));
    }
    pugi::xml_node content = copy(part.element, use, entering(*part.file, scope));
    if (is(content, "svg symbol")) {
        // The fitting gets a group of its own, so that a pivot on the symbol is in the symbol's coordinates.
        pugi::xml_node fitted = use.append_child("g");
        // `fitting` reads the view box and the sizes, so it has to run before `dropCanvas` strips
        // them from the content and the <use>.
        if (const std::string transform = fitting(content, use); !transform.empty()) appendTransform(fitted, transform);
        dropCanvas(content);
        fitted.append_move(content);
    }
    use.remove_attribute("href");
    dropCanvas(use);
}

}  // namespace bake
