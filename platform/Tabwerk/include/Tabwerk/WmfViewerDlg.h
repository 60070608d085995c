#pragma once
// The process-wide list of the drawings placed into workbooks, with the
// picture each was rendered to.  Its window belongs to the windowing layer,
// which registers a handler for CreateOrShowWindow.  Writers drop their
// drawings after a report: the pointer only tells entries apart, the
// picture is what a window shows.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <mfc/Afx.h>

class CDavaro;
class CWnd;

class CWmfViewerDlg {
public:
  struct CEntry {
    const CDavaro* m_pDom = nullptr;
    CString m_strName;
    std::shared_ptr<const std::vector<unsigned char>> m_pPng;  // none when it was never rendered
  };
  using WindowHandler = std::function<BOOL(CWnd* pParent, long bShow)>;

  static CWmfViewerDlg& Instance();

  void InsertDavaro(CDavaro* pDom, const CString& strName);
  // Shows (1) or creates hidden (0) the window through the registered
  // handler; FALSE when no windowing layer registered one.
  BOOL CreateOrShowWindow(CWnd* pParent, long bShow);
  static void SetWindowHandler(WindowHandler fn);

  std::vector<CEntry> GetEntries() const;
  void RemoveAll();
  // The picture AddDomWmfAuto made of a drawing, kept for its entry.
  void SetPicture(const CDavaro* pDom, std::shared_ptr<const std::vector<unsigned char>> pPng);

private:
  CWmfViewerDlg() = default;
  mutable std::mutex m_mutex;
  std::vector<CEntry> m_Entries;
  std::vector<std::pair<const CDavaro*, std::shared_ptr<const std::vector<unsigned char>>>> m_Pictures;
  WindowHandler m_Handler;
};
