#include "TestUtil.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

using mfctest::Bytes;
using mfctest::Concat;
using mfctest::Load;
using mfctest::Store;
using mfctest::Text;

namespace {
std::vector<int> Walk(const CPtrList& list) {
  std::vector<int> out;
  for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
    out.push_back(static_cast<int>(reinterpret_cast<intptr_t>(list.GetNext(pos))));
  return out;
}
std::vector<int> WalkBack(const CPtrList& list) {
  std::vector<int> out;
  for (POSITION pos = list.GetTailPosition(); pos != NULL;)
    out.push_back(static_cast<int>(reinterpret_cast<intptr_t>(list.GetPrev(pos))));
  return out;
}
void* P(intptr_t v) { return reinterpret_cast<void*>(v); }
}  // namespace

TEST(CPtrList, PositionsStayValidWhileOtherNodesChange) {
  CPtrList list;
  POSITION p2 = list.AddTail(P(2));
  POSITION p4 = list.AddTail(P(4));
  list.AddHead(P(1));
  POSITION p3 = list.InsertBefore(p4, P(3));
  list.InsertAfter(p4, P(5));
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(WalkBack(list), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(list.GetCount(), 5);

  list.RemoveAt(p3);
  list.RemoveHead();
  list.RemoveTail();
  // p2 and p4 were untouched by the removals around them.
  EXPECT_EQ(list.GetAt(p2), P(2));
  EXPECT_EQ(list.GetAt(p4), P(4));
  list.InsertAfter(p2, P(3));
  EXPECT_EQ(Walk(list), (std::vector<int>{2, 3, 4}));
  list.SetAt(p4, P(40));
  EXPECT_EQ(list.GetTail(), P(40));
  EXPECT_EQ(list.Find(P(3)), list.FindIndex(1));
  EXPECT_EQ(list.Find(P(99)), nullptr);
  EXPECT_EQ(list.FindIndex(3), nullptr);

  // Removing the node just walked past keeps the walk going.
  for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
    POSITION here = pos;
    if (list.GetNext(pos) == P(3)) list.RemoveAt(here);
  }
  EXPECT_EQ(Walk(list), (std::vector<int>{2, 40}));
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  EXPECT_EQ(list.GetTailPosition(), nullptr);
  // InsertBefore/InsertAfter with no position add at the ends.
  list.InsertAfter(NULL, P(7));
  list.InsertBefore(NULL, P(6));
  EXPECT_EQ(Walk(list), (std::vector<int>{6, 7}));
}

TEST(CTypedPtrList, CastsToTheElementType) {
  int a = 1, b = 2;
  CTypedPtrList<CPtrList, int*> list;
  list.AddTail(&a);
  list.AddTail(&b);
  POSITION pos = list.GetHeadPosition();
  int* first = list.GetNext(pos);
  int* second = list.GetNext(pos);
  EXPECT_EQ(*first + *second, 3);
  EXPECT_EQ(pos, nullptr);
  EXPECT_EQ(list.RemoveHead(), &a);
}

TEST(CArray, GrowInsertRemoveCopy) {
  CDWordArray a;
  EXPECT_EQ(a.Add(10), 0);
  EXPECT_EQ(a.Add(30), 1);
  a.InsertAt(1, 20);
  a.InsertAt(3, 99, 2);
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a.GetUpperBound(), 4);
  a.RemoveAt(3, 2);
  EXPECT_EQ(a[0] + a[1] + a[2], 60u);
  a.SetAtGrow(5, 6);
  EXPECT_EQ(a.GetSize(), 6);
  EXPECT_EQ(a.GetAt(4), 0u);  // filled with zero
  a.SetSize(2);
  a.ElementAt(1) = 21;
  a[0] = 11;
  CDWordArray b;
  b.Copy(a);
  EXPECT_EQ(b.Append(a), 2);
  EXPECT_EQ(b.GetSize(), 4);
  EXPECT_EQ(b.GetAt(3), 21u);
  b.Append(b);
  EXPECT_EQ(b.GetCount(), 8);
  CDWordArray c;
  c.Add(1);
  c.InsertAt(0, &a);
  EXPECT_EQ(c.GetAt(0), 11u);
  EXPECT_EQ(c.GetAt(2), 1u);
  c.RemoveAll();
  EXPECT_TRUE(c.IsEmpty());

  CStringArray s;
  s.Add("one");
  s.Add(CString("two"));
  s.InsertAt(0, "zero");
  EXPECT_EQ(s[0], "zero");
  EXPECT_EQ(s.GetAt(2), "two");

  CTypedPtrArray<CObArray, CDWordArray*> typed;
  typed.Add(&a);
  EXPECT_EQ(typed[0]->GetSize(), 2);
  EXPECT_EQ(typed.GetAt(0), &a);
}

TEST(CArray, SerialArraysUseTheCountForm) {
  CDWordArray d;
  d.Add(1);
  d.Add(0x01020304);
  CStringArray s;
  s.Add("가");
  s.Add("");
  CWordArray w;
  w.Add(0xBEEF);
  Bytes bytes = Store([&](CArchive& ar) {
    d.Serialize(ar);
    s.Serialize(ar);
    w.Serialize(ar);
  });
  EXPECT_EQ(bytes, (Bytes{2, 0, 1, 0, 0, 0, 4, 3, 2, 1, 2, 0, 2, 0xB0, 0xA1, 0, 1, 0, 0xEF, 0xBE}));
  Load(bytes, [](CArchive& ar) {
    CDWordArray d2;
    CStringArray s2;
    CWordArray w2;
    d2.Add(77);  // loading replaces what was there
    d2.Serialize(ar);
    s2.Serialize(ar);
    w2.Serialize(ar);
    ASSERT_EQ(d2.GetSize(), 2);
    EXPECT_EQ(d2[1], 0x01020304u);
    ASSERT_EQ(s2.GetSize(), 2);
    EXPECT_EQ(s2[0], "가");
    EXPECT_EQ(w2[0], 0xBEEF);
  });
}

TEST(CArray, SerialCollectionsAreRegisteredWithSchemaZero) {
  const char* names[] = {"CDWordArray", "CWordArray", "CByteArray", "CUIntArray", "CStringArray",
                         "CObArray",    "CObList",    "CStringList"};
  for (const char* n : names) {
    CRuntimeClass* c = CRuntimeClass::FromName(n);
    ASSERT_NE(c, nullptr) << n;
    EXPECT_EQ(c->m_wSchema, 0u) << n;
    CObject* o = c->CreateObject();
    ASSERT_NE(o, nullptr);
    EXPECT_STREQ(o->GetRuntimeClass()->m_lpszClassName, n);
    delete o;
  }
  CStringArray s;
  s.Add("a");
  Bytes bytes = Store([&](CArchive& ar) { ar << &s; });
  EXPECT_EQ(bytes, Concat({{0xFF, 0xFF, 0, 0, 12, 0}, Text("CStringArray"), {1, 0, 1, 'a'}}));
}

TEST(CObList, OwnsNothingAndArchivesObjects) {
  CDWordArray a;
  a.Add(5);
  CObList list;
  list.AddTail(&a);
  list.AddTail(&a);
  list.AddTail(static_cast<CObject*>(nullptr));
  Bytes bytes = Store([&](CArchive& ar) { list.Serialize(ar); });
  Load(bytes, [](CArchive& ar) {
    CObList back;
    back.Serialize(ar);
    ASSERT_EQ(back.GetCount(), 3);
    POSITION pos = back.GetHeadPosition();
    CObject* first = back.GetNext(pos);
    CObject* second = back.GetNext(pos);
    CObject* third = back.GetNext(pos);
    EXPECT_EQ(first, second);
    EXPECT_EQ(third, nullptr);
    delete first;
  });
}

TEST(CMap, LookupSetRemoveAndWalk) {
  CMap<CString, LPCTSTR, double, double> map;
  EXPECT_EQ(map.GetHashTableSize(), 17u);
  map.SetAt("Slab_Thk", 250.0);
  map["Height_Left"] += 1.5;  // a missing key enters with 0
  map["Height_Left"] += 1.5;
  double v = 0;
  EXPECT_TRUE(map.Lookup("Slab_Thk", v));
  EXPECT_EQ(v, 250.0);
  EXPECT_TRUE(map.Lookup("Height_Left", v));
  EXPECT_EQ(v, 3.0);
  EXPECT_FALSE(map.Lookup("none", v));
  EXPECT_EQ(map.GetCount(), 2);
  for (int i = 0; i < 100; ++i) {
    CString k;
    k.Format("K%d", i);
    map[k] = i;
  }
  EXPECT_TRUE(map.RemoveKey("K50"));
  EXPECT_FALSE(map.RemoveKey("K50"));
  std::map<std::string, double> seen;
  for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
    CString k;
    double d;
    map.GetNextAssoc(pos, k, d);
    seen[k.GetString()] = d;
  }
  EXPECT_EQ(seen.size(), 101u);
  EXPECT_EQ(seen["K99"], 99.0);
  EXPECT_EQ(seen.count("K50"), 0u);
  map.RemoveAll();
  EXPECT_EQ(map.GetStartPosition(), nullptr);

  CMap<int, int, CString, LPCTSTR> byNumber;
  byNumber.InitHashTable(31);
  byNumber.SetAt(3, "three");
  CString s;
  EXPECT_TRUE(byNumber.Lookup(3, s));
  EXPECT_EQ(s, "three");
  EXPECT_EQ(byNumber.GetHashTableSize(), 31u);
}

TEST(CMap, WalkGoesBucketByBucketNewestFirst) {
  // Keys 0, 17*16 and 34*16 share bucket 0 (integer keys hash as value >> 4).
  CMap<int, int, int, int> map;
  map[0] = 1;
  map[17 * 16] = 2;
  map[34 * 16] = 3;
  map[16] = 4;  // bucket 1
  std::vector<int> order;
  for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
    int k, v;
    map.GetNextAssoc(pos, k, v);
    order.push_back(v);
  }
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 4}));
}

TEST(CMap, TextKeysOfEveryArgumentForm) {
  CMap<CString, const CString&, int, int> byRef;
  byRef[CString("a")] = 1;
  CMap<CString, CString, int, int> byValue;
  byValue[CString("a")] = 2;
  CMap<CString, LPCSTR, CString, LPCSTR> byText;
  byText.SetAt("a", "x");
  int v = 0;
  EXPECT_TRUE(byRef.Lookup(CString("a"), v));
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(byValue.Lookup(CString("a"), v));
  EXPECT_EQ(v, 2);
  CString s;
  EXPECT_TRUE(byText.Lookup("a", s));
  EXPECT_EQ(s, "x");
  // The same text hashes alike whatever form carries it.
  EXPECT_EQ(HashKey<LPCTSTR>("key"), HashKey<const CString&>(CString("key")));
}

TEST(CArray, ElementsWithoutAnArchiveLayoutAreRefused) {
  CArray<size_t, size_t> sizes;
  sizes.Add(1);
  bool refused = false;
  try {
    Store([&](CArchive& ar) { sizes.Serialize(ar); });
  } catch (CNotSupportedException* e) {
    refused = true;
    e->Delete();
  }
  EXPECT_TRUE(refused);
  // Plain structures go as their bytes, numbers through the archive operators.
  struct Pair {
    double x, y;
  };
  CArray<Pair, const Pair&> pairs;
  pairs.Add(Pair{1.0, 2.0});
  CArray<long, long> longs;
  longs.Add(-1);
  Bytes bytes = Store([&](CArchive& ar) {
    pairs.Serialize(ar);
    longs.Serialize(ar);
  });
  EXPECT_EQ(bytes.size(), 2u + 16u + 2u + 4u);
  Load(bytes, [](CArchive& ar) {
    CArray<Pair, const Pair&> p;
    CArray<long, long> l;
    p.Serialize(ar);
    l.Serialize(ar);
    ASSERT_EQ(p.GetSize(), 1);
    EXPECT_EQ(p[0].y, 2.0);
    EXPECT_EQ(l[0], -1L);
  });
}
