#pragma once
// Draws prepared pages with QPainter on any device (PDF writer, printer, preview image).
// The device's logical resolution turns millimetres and points into its pixels.

#include <QFont>

#include "platform/report/prepared_report.h"

class QPainter;

namespace qor::report {

// Draws the page at the painter's origin, at the device's logical resolution.
void paintPage(QPainter& painter, const PreparedPage& page);
QFont qtFont(const Font& font);

}  // namespace qor::report
