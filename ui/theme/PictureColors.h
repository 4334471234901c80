#pragma once
#include <QByteArray>

namespace egd {

// The app's pictures are drawn for the light appearance from a small set of colours; their dark
// form swaps each of those for its dark counterpart (cream cards become dark surfaces, dark
// text light, the brand colours their dark forms). Colours outside the set stay.
QByteArray darkPictureSvg(const QByteArray& svg);

} // namespace egd
