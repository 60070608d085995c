#include <mfc/Afx.h>

#include <gtest/gtest.h>

// Every public template compiles with the element types the program uses.
TEST(MfcHeaders, TemplatesInstantiate) {
  CArray<double, double> a;
  a.Add(1.5);
  CTypedPtrArray<CObArray, CDWordArray*> typed;
  typed.Add(nullptr);
  CTypedPtrArray<CPtrArray, int*> typedPtr;
  typedPtr.Add(nullptr);
  CList<int, int> list;
  list.AddTail(3);
  CTypedPtrList<CPtrList, int*> typedList;
  typedList.AddTail(nullptr);
  CMap<CString, LPCTSTR, double, double> map;
  map["a"] = 2.0;
  CMap<int, int, CString, LPCTSTR> imap;
  imap.SetAt(4, "x");
  CMapStringToString ss;
  ss.SetAt("k", "v");
  CStringList sl;
  sl.AddTail("x");
  EXPECT_EQ(a.GetSize(), 1);
  EXPECT_EQ(map["a"], 2.0);
}
