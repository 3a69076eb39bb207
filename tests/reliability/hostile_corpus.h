#pragma once

#include <QString>

#include <vector>

namespace reliability {

// Answers a careless or hostile user might type into an input box: numbers that are
// not quite positions, keys that are almost keys, markup, format directives, right-to-left
// text, a very long text and one with an embedded NUL.
const std::vector<QString>& hostileAnswers();

// Captions and keys a script might hand the strip's AddTab: format directives, lone
// surrogates, right-to-left marks, markup, an embedded NUL, a very long text, the empty
// text and a key that is already in use.
const std::vector<QString>& hostileTabTexts();

// Answers a message box might come back with, including ones no button gives.
const std::vector<int>& messageAnswers();

// A short printable form of an answer for failure reports.
QString shownAnswer(const QString& answer);

} // namespace reliability
