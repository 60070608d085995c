#include <Tabwerk/WmfViewerDlg.h>

CWmfViewerDlg& CWmfViewerDlg::Instance() {
  static CWmfViewerDlg s;
  return s;
}

void CWmfViewerDlg::InsertDavaro(CDavaro* pDom, const CString& strName) {
  std::lock_guard<std::mutex> lock(m_mutex);
  CEntry e;
  e.m_pDom = pDom;
  e.m_strName = strName;
  // The drawing's latest picture (a drawing may be rendered several times).
  for (auto it = m_Pictures.rbegin(); it != m_Pictures.rend(); ++it)
    if (it->first == pDom) { e.m_pPng = it->second; break; }
  m_Entries.push_back(std::move(e));
}

BOOL CWmfViewerDlg::CreateOrShowWindow(CWnd* pParent, long bShow) {
  WindowHandler h;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    h = m_Handler;
  }
  return h ? h(pParent, bShow) : FALSE;
}

void CWmfViewerDlg::SetWindowHandler(WindowHandler fn) {
  std::lock_guard<std::mutex> lock(Instance().m_mutex);
  Instance().m_Handler = std::move(fn);
}

std::vector<CWmfViewerDlg::CEntry> CWmfViewerDlg::GetEntries() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_Entries;
}

void CWmfViewerDlg::RemoveAll() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_Entries.clear();
  m_Pictures.clear();
}

void CWmfViewerDlg::SetPicture(const CDavaro* pDom, std::shared_ptr<const std::vector<unsigned char>> pPng) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Only the latest picture of a drawing is kept.
  for (auto& p : m_Pictures)
    if (p.first == pDom) { p.second = std::move(pPng); return; }
  m_Pictures.emplace_back(pDom, std::move(pPng));
}
