#include "generator/UnitWriter.h"

#include <algorithm>
#include <limits>

void WriteText(TIStream& stream, std::string_view text) {
    // The stream counts in 32-bit lengths; a composed line never comes near that, but a longer
    // text still goes out whole, in pieces.
    constexpr size_t Largest = std::numeric_limits<int32_t>::max();
    while (!text.empty()) {
        size_t piece = std::min(text.size(), Largest);
        stream.Write(text.data(), static_cast<int32_t>(piece));
        text.remove_prefix(piece);
    }
}

void WriteLineBreak(TIStream& stream) { WriteText(stream, LineBreak); }

void WriteLine(TIStream& stream, std::string_view text) {
    WriteText(stream, text);
    WriteLineBreak(stream);
}

std::string FitToWidth(std::string_view text, int width) {
    std::string result(text);
    if (width > 0 && result.size() < static_cast<size_t>(width)) result.resize(static_cast<size_t>(width), ' ');
    return result;
}

std::string RemoveUnderscore(std::string_view name) {
    std::string result(name);
    if (auto at = result.find('_'); at != std::string::npos) result.erase(at, 1);
    return result;
}

void WriteMethod(TIStream& stream, bool DeclarationOnly, bool IsFunction, std::string_view Qualifier,
                 std::string_view MethodName, std::string_view Parameters, std::string_view ResultType,
                 std::initializer_list<std::string_view> Body) {
    std::string head;
    if (DeclarationOnly) head += TwoSteps;
    head += IsFunction ? "Function  " : "Procedure ";
    if (!Qualifier.empty()) {
        head += Qualifier;
        head += '.';
    }
    head += MethodName;
    if (!Parameters.empty()) {
        head += '(';
        head += Parameters;
        head += ')';
    }
    if (IsFunction && !ResultType.empty()) {
        head += " : ";
        head += ResultType;
    }
    head += ';';
    WriteLine(stream, head);
    if (DeclarationOnly) return;

    WriteLine(stream, "Begin;");
    for (std::string_view text : Body) {
        if (text.empty()) continue;
        std::string line(IndentStep);
        line += text;
        WriteLine(stream, line);
    }
    WriteLine(stream, "End;");
}
