#pragma once
// Template books described in a text file of ours (data/templates/*.tpl,
// layout in data/templates/README.md): sheets, sizes, formats, merges,
// cell entries and pictures, one statement a line, so that a change of a
// template reads well in a diff.
#include <string>

class CXLBook;

class CXLTemplate {
public:
  // Fills an empty book from the description file.  Throws
  // std::runtime_error naming the file and line of the fault; the book is
  // then to be dropped.  Sets the book's "Sheet%d" counter to the highest
  // such number among the template's sheets (0 when none).
  static void Load(const std::string& strPath, CXLBook& book);
  // The same from text; pictures are looked up relative to strFolder.
  static void LoadText(const std::string& strText, const std::string& strFolder, const std::string& strName,
                       CXLBook& book);
};
