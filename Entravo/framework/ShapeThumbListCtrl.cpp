#include "Entravo/framework/ShapeThumbListCtrl.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <mfc/ThreadWork.h>
#include <mfcwnd/Gdi.h>
#include <mfcwnd/Wnd.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <thread>

// The pictures of one size class and the index of the next to render.
class CShapeThumbStore
{
public:
	CImageList m_images;
	std::atomic<int> m_nNext{0};
};

namespace ShapeThumbParts
{
// Placeholders: the small one up to this width, else the large one.
constexpr int kThumbSmallPlaceholderMaxWidth = 100;
constexpr UINT kThumbPlaceholderSmall = 12199;
constexpr UINT kThumbPlaceholderLarge = 12198;
// The frame around a shape: 10 % of its extent beyond it on every side.
constexpr double kThumbFrameMargin = 0.1;
// A shape without a block: a frame around this half size (drawing units).
constexpr double kThumbEmptyHalfSize = 1.0;
constexpr int kThumbStoreInitial = 100;
constexpr int kThumbStoreGrow = 1;

// The slots of the two size classes (GUI thread only).
std::shared_ptr<CShapeThumbStore>& ThumbSlot(int nWidth)
{
	static std::shared_ptr<CShapeThumbStore> s_large, s_other;
	return nWidth == CShapeThumbListCtrl::kLargeClassWidth ? s_large : s_other;
}

std::atomic<long> g_nThumbsRendered{0};

// Shape nShape drawn off screen: its block at the origin in a frame.
QImage RenderShapeThumb(long nShape, int nWidth, int nHeight)
{
	CDavaro dom;
	CQzBaseDrawStd::InsertQzCadBlock(&dom, CQzBaseDrawStd::GetRebarSymbolName(nShape, 0), CDPoint(0, 0),
	                                 dom.GetScaleDim());
	dom.SetCalcExtRect();
	const CCube ext = dom.GetExtCube();
	double x1 = ext.m_v1.x, y1 = ext.m_v1.y, x2 = ext.m_v2.x, y2 = ext.m_v2.y;
	if (!(x2 > x1) || !(y2 > y1))
	{
		x1 = y1 = -kThumbEmptyHalfSize;
		x2 = y2 = kThumbEmptyHalfSize;
	}
	const double dx = (x2 - x1) * kThumbFrameMargin, dy = (y2 - y1) * kThumbFrameMargin;
	dom.Rectangle(x1 - dx, y1 - dy, x2 + dx, y2 + dy, -1);
	return CDavaroRenderer::RenderImage(dom, nWidth, nHeight);
}
}
using namespace ShapeThumbParts;

class CShapeThumbListCtrl::CThumbWorker : public CThreadWork
{
public:
	explicit CThumbWorker(CShapeThumbListCtrl* pList) : m_pList(pList) {}
	~CThumbWorker() override { WaitForWork(); }
	UINT DoWork() override
	{
		while (!m_pList->RenderNextThumb(this))
			std::this_thread::yield();
		std::this_thread::yield();
		return 0;
	}

private:
	CShapeThumbListCtrl* m_pList;
};

CShapeThumbListCtrl::CShapeThumbListCtrl()
    : m_pWorker(std::make_unique<CThumbWorker>(this)), m_pWindowGone(std::make_shared<std::atomic<bool>>(false)),
      m_pSelf(std::make_shared<CShapeThumbListCtrl*>(this))
{
}

CShapeThumbListCtrl::~CShapeThumbListCtrl()
{
	m_pWorker->Abort(TRUE);
	m_pWorker->WaitForWork();
	m_pWorker.reset();
	m_pSelf.reset();
	ThumbSlot(kLargeClassWidth).reset();
	ThumbSlot(0).reset();
	SetImageList(nullptr, LVSIL_NORMAL);
}

long CShapeThumbListCtrl::GetRenderedCount() { return g_nThumbsRendered.load(); }

BOOL CShapeThumbListCtrl::IsRendering() const { return m_pWorker->IsRunning(); }

void CShapeThumbListCtrl::WaitForThumbnails()
{
	m_pWorker->WaitForWork();
	// The last thumbnails were posted; let them arrive.
	while (m_nPosted.load() > 0)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void CShapeThumbListCtrl::FillTypes(int nFirst, int nLast, int nWidth, int nHeight)
{
	std::shared_ptr<CShapeThumbStore>& slot = ThumbSlot(nWidth);
	if (slot)
		slot->m_nNext = 0;
	const bool bNew = !slot;
	if (bNew)
	{
		slot = std::make_shared<CShapeThumbStore>();
		slot->m_images.Create(nWidth, nHeight, ILC_COLOR24 | ILC_MASK, kThumbStoreInitial, kThumbStoreGrow);
	}
	m_nWidth = nWidth;
	m_nHeight = nHeight;
	CBitmap placeholder;
	placeholder.LoadBitmap(nWidth <= kThumbSmallPlaceholderMaxWidth ? kThumbPlaceholderSmall : kThumbPlaceholderLarge);
	for (int n = nFirst; n <= nLast; ++n)
	{
		CString label;
		label.Format("Type %d", n);
		if (bNew)
			slot->m_images.Add(&placeholder, static_cast<CBitmap*>(nullptr));
		InsertItem(n - 1, label, n - 1);
	}
	SetImageList(&slot->m_images, LVSIL_NORMAL);
	m_pStore = slot;
	m_nItemCount = GetItemCount();
	if (GetSafeHwnd() != nullptr)
	{
		std::shared_ptr<std::atomic<bool>> pGone = m_pWindowGone;
		QObject::connect(GetSafeHwnd(), &QObject::destroyed, [pGone] { pGone->store(true); });
	}
	if (bNew && !m_pWorker->IsRunning())
	{
		m_pWorkStore = slot;
		m_nFaceColor = GetSysColor(COLOR_BTNFACE);
		m_nWorkWidth = nWidth;
		m_nWorkHeight = nHeight;
		m_pWorker->Begin(nullptr, 0);
	}
}

BOOL CShapeThumbListCtrl::RenderNextThumb(const void* pOwner)
{
	(void)pOwner;
	if (m_pWorker->IsAbort() || m_pWindowGone->load() || m_pWorkStore == nullptr)
		return TRUE;
	const int i = m_pWorkStore->m_nNext.load();
	if (i >= m_nItemCount.load())
		return TRUE;
	m_pWorkStore->m_nNext = i + 1;
	try
	{
		QImage img = RenderShapeThumb(i + 1, m_nWorkWidth, m_nWorkHeight).convertToFormat(QImage::Format_RGB32);
		++g_nThumbsRendered;
		// The button face is transparent; its pixels black in the picture.
		QImage mask(img.size(), QImage::Format_RGB32);
		mask.fill(qRgb(0, 0, 0));
		const QRgb face = qRgb(GetRValue(m_nFaceColor), GetGValue(m_nFaceColor), GetBValue(m_nFaceColor));
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				if ((img.pixel(x, y) & 0xFFFFFF) == (face & 0xFFFFFF))
				{
					mask.setPixel(x, y, qRgb(255, 255, 255));
					img.setPixel(x, y, qRgb(0, 0, 0));
				}
		if (m_pWorker->IsAbort())
			return TRUE;
		std::weak_ptr<CShapeThumbListCtrl*> self = m_pSelf;
		std::shared_ptr<CShapeThumbStore> pStore = m_pWorkStore;
		++m_nPosted;
		AfxPostToGuiThread([self, pStore, i, img, mask]() {
			std::shared_ptr<CShapeThumbListCtrl*> p = self.lock();
			if (p == nullptr)
				return;
			CShapeThumbListCtrl* pList = *p;
			--pList->m_nPosted;
			if (pList->GetSafeHwnd() == nullptr)
			{
				pList->NoteWindowGone();
				return;
			}
			CBitmap bmp, bmpMask;
			bmp.SetImage(img);
			bmpMask.SetImage(mask);
			pStore->m_images.Replace(i, &bmp, &bmpMask);
			pList->RedrawItems(i, i);
			LVITEM item;
			item.mask = LVIF_IMAGE;
			item.iItem = i;
			item.iImage = i;
			pList->SetItem(&item);
		});
	}
	catch (...)
	{
		return FALSE;
	}
	return FALSE;
}
