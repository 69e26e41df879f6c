// Descriptions made at random from a seed, of every shape the generator writes: the names a
// description file accepts, every cell of the vocabulary, catalogue messages and messages of
// one's own, units as names and as file names, any name column.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "generator/ComponentDescription.h"
#include "generator/MessageCatalogue.h"

// All values come from one generator, so the order of the draws decides them: a draw added in the
// middle changes everything drawn after it for the same seed. The catalogue must hold at least one
// message, because three message entries in four are picked from it.
inline ComponentDescription RandomDescription(unsigned seed, const std::vector<CatalogueMessage>& catalogue)
{
    std::mt19937 random(seed);
    // Gives 0 to n - 1; n must not be zero, since it is the divisor.
    auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    auto chance = [&](unsigned percent) { return below(100) < percent; };
    auto pick = [&](const std::vector<std::string>& words) { return words[below(words.size())]; };
    // Makes 1 to longest characters: one first letter and then 0 to longest - 1 more.
    auto identifier = [&](size_t longest) {
        static const std::string First = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
        static const std::string Rest = First + "0123456789";
        // The underscore is the last character of First, and size() - 1 keeps it out of the first
        // place.
        std::string name(1, First[below(First.size() - 1)]);
        for (size_t n = below(longest); n > 0; --n)
            name += Rest[below(Rest.size())];
        return name;
    };
    auto text = [&](size_t longest) {
        // No braces here: a description is written inside a { } comment, which a closing brace
        // would end early. The last two characters are single bytes above 127.
        static const std::string Characters = "abc XYZ 019 .,;:'\"()[]=+-*/\\<>!?&%$#@~^|`\xE9\xFC";
        std::string t;
        for (size_t n = below(longest + 1); n > 0; --n)
            t += Characters[below(Characters.size())];
        return t;
    };
    static const std::vector<std::string> Vocabulary[] = {
        {"Yes", "No"},
        {"No", "Field", "Proc/Func"},
        {"No", "Default", "Stored Func", "Stored True", "Stored False", "<Disabled>"},
    };

    ComponentDescription d;
    d.ClassName = "T" + identifier(12);
    d.UnitName = identifier(7).substr(0, 8);
    if (!std::isalpha(static_cast<unsigned char>(d.UnitName[0])))
        d.UnitName[0] = 'U';
    d.PalettePage = chance(20) ? "Bob's page" : text(20);
    d.AncestorClass = chance(20) ? "ExtCtrls.TPanel" : "T" + identifier(12);
    d.EnableComments = chance(50);
    d.CreateInitSection = chance(50);
    d.OverrideConstructor = chance(70);
    d.OverridePaint = chance(50);
    d.OverrideDestructor = chance(50);
    d.OverrideLoaded = chance(50);
    for (StyleFlag& flag : d.StyleFlags)
        flag.Checked = chance(30);
    for (size_t n = below(8); n > 0; --n) {
        std::string unit = pick({"Classes", "Controls", "C:\\WORK\\UNIT1.PAS", "Dotted.Unit.Name", "..\\Lib\\Own.pas"});
        if (chance(30))
            unit = identifier(10);
        d.Units.push_back({unit, chance(70)});
    }
    for (size_t n = below(12); n > 0; --n) {
        // One name in ten may reach 40 characters, so that some outgrow the name column.
        PropertyEntry p(identifier(chance(10) ? 40 : 12),
                        pick({"Integer", "Boolean", "String", "TColor", "Graphics.TColor", "String[20]"}),
                        chance(85) ? "Yes" : "No", pick(Vocabulary[1]), pick(Vocabulary[1]), pick(Vocabulary[2]));
        // Only a Default cell gets a value, and about half of those stay empty, so both "= value;"
        // and "= ;" are written.
        if (CellIs(p.Default, Cell::Default) && chance(50))
            p.DefaultValue = pick({"100", "clRed", "'a;b'", "[]", "1; { x }"});
        d.Properties.push_back(p);
    }
    for (size_t n = below(6); n > 0; --n) {
        MessageEntry m;
        if (chance(75)) {
            const CatalogueMessage& known = catalogue[below(catalogue.size())];
            m.Name = known.Name;
            m.Description = known.Description;
        } else {
            m.Name = pick({"CM_", "WM_", "WMX", "LB_"}) + identifier(10);
            m.Description = text(40);
        }
        m.Override = chance(80) ? "Yes" : "No";
        d.Messages.push_back(m);
    }
    // One width in ten is 0 to 7, too narrow for most names; the others run from 16 to 55.
    d.NameColumnWidth = static_cast<int16_t>(chance(10) ? below(8) : 16 + below(40));
    return d;
}
