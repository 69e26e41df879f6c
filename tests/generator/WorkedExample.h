// The worked example description (the one of examples/Blinker.json), built in code.
#pragma once

#include "generator/ComponentDescription.h"

// Returned by value, so a test can change its own copy without affecting another test.
inline ComponentDescription WorkedExample()
{
    ComponentDescription d;
    d.ClassName = "TBlinker";
    d.UnitName = "Blinker";
    d.PalettePage = "Samples";
    d.AncestorClass = "TGraphicControl";
    d.EnableComments = true;
    d.CreateInitSection = true;
    d.OverrideDestructor = false;
    d.OverrideLoaded = false;
    // Flags are set by position, so these indexes depend on the order in which
    // ComponentDescription lays out StyleFlags.
    d.StyleFlags[6].Checked = true; // csOpaque
    d.StyleFlags[7].Checked = true; // csDoubleClicks
    d.Units = {{"WinTypes", false}, {"Messages", true}, {"SysUtils", false}, {"Classes", true},
               {"Graphics", true},  {"Controls", true}, {"Forms", false}};
    // The four rows combine the access choices differently: Interval reads a field and writes
    // through a method, Active does the reverse.
    d.Properties = {{"Interval", "Integer", "Yes", "Field", "Proc/Func", "Default"},
                    {"Active", "Boolean", "Yes", "Proc/Func", "Field", "Stored Func"},
                    {"Color", "TColor", "Yes", "No", "No", "No"},
                    {"Hint", "String", "No", "No", "No", "No"}};
    // The trailing space belongs to each description and must be kept.
    d.Messages = {{"WM_SIZE", "No", "Indicates a change in the size of a window "},
                  {"WM_TIMER", "Yes", "Indicates timeout interval for a timer has elapsed "}};
    d.NameColumnWidth = 32;
    return d;
}
