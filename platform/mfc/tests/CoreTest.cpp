#include <mfc/Afx.h>

#include <gtest/gtest.h>

namespace {
class CTestBase : public CObject {
  DECLARE_DYNAMIC(CTestBase)
};
IMPLEMENT_DYNAMIC(CTestBase, CObject)

class CTestDerived : public CTestBase {
  DECLARE_DYNCREATE(CTestDerived)
};
IMPLEMENT_DYNCREATE(CTestDerived, CTestBase)
}  // namespace

TEST(CObject, RunTimeClasses) {
  CTestDerived d;
  CObject* p = &d;
  EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CTestBase)));
  EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(p->IsKindOf(RUNTIME_CLASS(CDWordArray)));
  EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, "CTestDerived");
  EXPECT_EQ(RUNTIME_CLASS(CTestDerived)->m_pBaseClass, RUNTIME_CLASS(CTestBase));
  EXPECT_EQ(DYNAMIC_DOWNCAST(CTestBase, p), &d);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDWordArray, p), nullptr);
  EXPECT_FALSE(p->IsSerializable());
  CObject* made = RUNTIME_CLASS(CTestDerived)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CTestDerived)));
  delete made;
  EXPECT_EQ(RUNTIME_CLASS(CTestBase)->CreateObject(), nullptr);
  // Only serial classes are found by name.
  EXPECT_EQ(CRuntimeClass::FromName("CTestDerived"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CDWordArray"), RUNTIME_CLASS(CDWordArray));
}

TEST(CException, PointerConventionAndMessages) {
  try {
    AfxThrowArchiveException(CArchiveException::endOfFile, "Bridge.brp");
  } catch (CException* e) {
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
    char buf[12];
    EXPECT_TRUE(e->GetErrorMessage(buf, sizeof buf));
    EXPECT_EQ(strlen(buf), 11u);  // cut to the buffer
    CString full;
    e->GetErrorMessage(full);
    EXPECT_NE(full.Find("Bridge.brp"), -1);
    e->Delete();
  }
  try {
    AfxThrowUserException();
  } catch (CUserException* e) {
    AfxClearRecordedMessages();
    e->ReportError();
    EXPECT_TRUE(AfxGetRecordedMessages().empty());  // a cancel reports nothing
    e->Delete();
  }
}

TEST(CException, TryCatchMacrosFreeTheException) {
  int caught = 0;
  TRY {
    AfxThrowFileException(CFileException::diskFull);
  }
  CATCH(CArchiveException, e) {
    (void)e;
    caught = 1;
  }
  AND_CATCH(CFileException, e) {
    EXPECT_EQ(e->m_cause, CFileException::diskFull);
    caught = 2;
  }
  END_CATCH
  EXPECT_EQ(caught, 2);

  bool rethrown = false;
  try {
    TRY {
      AfxThrowMemoryException();
    }
    CATCH_ALL(e) {
      (void)e;
      THROW_LAST();
    }
    END_CATCH_ALL
  } catch (CMemoryException* e) {
    rethrown = true;
    e->Delete();
  }
  EXPECT_TRUE(rethrown);
}

TEST(AfxMessageBox, RecordsWithoutAHandlerAndAnswersTheDefault) {
  AfxSetMessageBoxHandler(nullptr);
  AfxClearRecordedMessages();
  AfxSetAppName("Velmo2010");
  EXPECT_EQ(AfxMessageBox("이 파일은 상위버전에서 작성되었습니다."), IDOK);
  EXPECT_EQ(AfxMessageBox("저장할까요?", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(AfxMessageBox("q", MB_YESNOCANCEL), IDYES);
  EXPECT_EQ(AfxMessageBox("q", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("q", MB_YESNO | MB_DEFBUTTON2), IDNO);
  std::vector<AfxRecordedMessage> m = AfxGetRecordedMessages();
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].text, "이 파일은 상위버전에서 작성되었습니다.");
  EXPECT_EQ(m[0].caption, "Velmo2010");
  EXPECT_EQ(m[1].nType, MB_YESNO | MB_ICONQUESTION);
  AfxClearRecordedMessages();
  EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST(AfxMessageBox, GoesToTheInstalledHandler) {
  AfxClearRecordedMessages();
  CString seen;
  AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT type) {
    seen = text;
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
  });
  EXPECT_EQ(AfxMessageBox("계속?", MB_YESNO), IDNO);
  EXPECT_EQ(seen, "계속?");
  EXPECT_TRUE(AfxGetRecordedMessages().empty());
  AfxSetMessageBoxHandler(nullptr);
  EXPECT_STREQ(AfxGetAppName(), "Velmo2010");
}

TEST(CTime, FieldsAndFormat) {
  CTime t(2006, 8, 10, 6, 5, 4);
  EXPECT_EQ(t.GetYear(), 2006);
  EXPECT_EQ(t.GetMonth(), 8);
  EXPECT_EQ(t.GetDay(), 10);
  EXPECT_EQ(t.GetHour(), 6);
  EXPECT_EQ(t.GetMinute(), 5);
  EXPECT_EQ(t.GetSecond(), 4);
  EXPECT_EQ(t.GetDayOfWeek(), 5);  // a Thursday
  EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S"), "2006-08-10 06:05:04");
  CTime later = t + CTimeSpan(1, 2, 3, 4);
  EXPECT_EQ((later - t).GetTotalSeconds(), 93784);
  EXPECT_TRUE(later > t);
  EXPECT_GE(CTime::GetCurrentTime().GetYear(), 2024);
}

TEST(AfxTypes, WidthsAndMacros) {
  static_assert(sizeof(BOOL) == 4 && sizeof(DWORD) == 4 && sizeof(LONG) == 4 && sizeof(UINT) == 4);
  static_assert(sizeof(WORD) == 2 && sizeof(BYTE) == 1 && sizeof(COLORREF) == 4);
  COLORREF c = RGB(1, 2, 3);
  EXPECT_EQ(c, 0x030201u);
  EXPECT_EQ(GetRValue(c), 1);
  EXPECT_EQ(GetGValue(c), 2);
  EXPECT_EQ(GetBValue(c), 3);
  DWORD l = MAKELONG(0x1234, 0xABCD);
  EXPECT_EQ(LOWORD(l), 0x1234);
  EXPECT_EQ(HIWORD(l), 0xABCD);
  EXPECT_STREQ(_T("x"), "x");
}
