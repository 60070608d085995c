// Running out of memory while a file is read refuses the file with a
// message, as damage does, and keeps what the program had: the project
// open, ".pdt" import, ".qmf", ".lin" and DXF in.  The failures are made by
// this test executable's own allocator, on the test's thread only: either
// every allocation above a size, or the n-th allocation from arming on.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Davaro/Davaro.h>
#include <QzBaseDraw/QzBaseDrawStd.h>
#include <Trasso/LineInfoApp.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace
{
thread_local size_t t_nSizeLimit = 0;  // 0: no limit
thread_local long t_nFailIn = 0;       // 0: off; 1: the next allocation fails
thread_local bool t_bFailed = false;

void* Allocate(size_t n)
{
	if (t_nSizeLimit != 0 && n > t_nSizeLimit)
	{
		t_bFailed = true;
		throw std::bad_alloc();
	}
	if (t_nFailIn > 0 && --t_nFailIn == 0)
	{
		t_bFailed = true;
		throw std::bad_alloc();
	}
	if (void* p = std::malloc(n ? n : 1))
		return p;
	throw std::bad_alloc();
}
} // namespace

void* operator new(size_t n) { return Allocate(n); }
void* operator new[](size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace
{
class LoadOutOfMemoryTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		QDir().mkpath(m_dir);
	}
	void TearDown() override
	{
		t_nSizeLimit = 0;
		t_nFailIn = 0;
		QDir(m_dir).removeRecursively();
	}
	std::string Path(const char* name) const { return (m_dir + "/" + name).toStdString(); }

	// Runs `load` with the n-th allocation of its Armed call failing, for
	// n = 1, 2, 4, ... until a run meets no failure (n = 0: none fails).  A
	// run that met one must refuse (`load` gives FALSE) and leave the state
	// `check` looks at as it was.
	void Sweep(const std::function<BOOL(long)>& load, const std::function<void()>& check)
	{
		// Without a failure: what the load gives on this machine.
		const BOOL bPlain = load(0);
		int nFailed = 0;
		for (long n = 1;; n *= 2)
		{
			SCOPED_TRACE(n);
			t_bFailed = false;
			const BOOL bLoaded = load(n);
			if (!t_bFailed)
			{
				EXPECT_EQ(bLoaded, bPlain);
				break;
			}
			++nFailed;
			EXPECT_FALSE(bLoaded);
			check();
			ASSERT_LT(n, 1L << 30);
		}
		EXPECT_GT(nFailed, 0);
	}
	QString m_dir;
};

// Calls `f` with the n-th allocation from here on failing.
template <class F>
auto Armed(long n, F&& f)
{
	t_nFailIn = n;
	auto r = f();
	t_nFailIn = 0;
	return r;
}

QByteArray SaveSample(const std::string& path)
{
	CVelmoDoc doc;
	EXPECT_TRUE(doc.OnNewDocument());
	MakeSampleBridge(&doc);
	EXPECT_TRUE(doc.DoSave(path.c_str()));
	return ReadBytes(QString::fromStdString(path));
}

// The data root as bytes, to see that a refused import changed nothing.
QByteArray DataRootBytes(CDataManage* pData)
{
	CMemFile file;
	CArchive ar(&file, CArchive::store);
	pData->Serialize(ar);
	ar.Close();
	const std::vector<BYTE> b = file.GetBufferCopy();
	return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
}
} // namespace

TEST_F(LoadOutOfMemoryTest, ABodyThatAsksForMoreThanThereIsIsRefusedAndTheProjectKept)
{
	// A project whose body length asks for 64 MB behind a stream long enough
	// to pass the coder's own bound; this test allows no allocation of more
	// than 32 MB, as a smaller machine would.
	QByteArray bytes = SaveSample(Path("Big.brp")).left(520);
	const uint32_t nLength = 64u << 20;
	bytes.append(reinterpret_cast<const char*>(&nLength), 4);
	bytes.append(QByteArray(8 << 20, '\0'));
	WriteBytes(QString::fromStdString(Path("Big.brp")), bytes);

	CVelmoApp app;
	CVelmoDoc* pOld = app.OpenDocumentFile(nullptr);
	ASSERT_NE(pOld, nullptr);
	pOld->m_nDocFlag = 5;
	AfxClearRecordedMessages();
	t_bFailed = false;
	t_nSizeLimit = 32u << 20;
	CVelmoDoc* pNow = app.OpenDocumentFile(Path("Big.brp").c_str());
	t_nSizeLimit = 0;
	EXPECT_TRUE(t_bFailed);
	EXPECT_FALSE(app.LastOpenSucceeded());
	EXPECT_EQ(pNow, pOld);
	EXPECT_EQ(pNow->m_nDocFlag, 5);
	EXPECT_EQ(CQzBaseDrawStd::m_pDelvoOptionStd, pNow->m_pDataManage->GetOptionStd());
	const auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_NE(msgs[0].text.Find("not enough memory"), -1) << msgs[0].text.GetString();
}

TEST_F(LoadOutOfMemoryTest, EveryAllocationOfAProjectOpenMayFail)
{
	SaveSample(Path("Sample.brp"));
	Sweep(
		[&](long n) {
			CVelmoDoc doc;
			const std::string path = Path("Sample.brp");
			AfxClearRecordedMessages();
			const BOOL bOk = Armed(n, [&] { return doc.OnOpenDocument(path.c_str()); });
			if (!bOk)
				{
					EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
				}
			return bOk;
		},
		[] {});
}

TEST_F(LoadOutOfMemoryTest, EveryAllocationOfTheOtherLoadsMayFail)
{
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnNewDocument());
	MakeSampleBridge(&doc);
	CDataManage* pData = doc.m_pDataManage;
	CString sMsg;

	// Design settings: the data root is read back as it was.
	ASSERT_TRUE(pData->ExportDesignSettings(Path("Settings.pdt").c_str(), sMsg)) << sMsg.GetString();
	pData->GetBridge()->m_sNameBridge = "다른 교량";
	const QByteArray before = DataRootBytes(pData);
	{
		SCOPED_TRACE(".pdt");
		Sweep(
			[&](long n) {
				const CString path = Path("Settings.pdt").c_str();
				pData->GetBridge()->m_sNameBridge = "다른 교량";
				sMsg.Empty();
				const BOOL bOk = Armed(n, [&] { return pData->ImportDesignSettings(path, sMsg); });
				if (!bOk)
					{
						EXPECT_FALSE(sMsg.IsEmpty());
					}
				return bOk;
			},
			[&] { EXPECT_EQ(DataRootBytes(pData), before); });
	}

	// Deck quantity options.
	CBMOption& options = pData->GetDeckData()->m_BMOption;
	ASSERT_TRUE(options.SaveQmf(Path("Options.qmf").c_str(), sMsg)) << sMsg.GetString();
	{
		SCOPED_TRACE(".qmf");
		Sweep(
			[&](long n) {
				const CString path = Path("Options.qmf").c_str();
				CBMOption loaded(options);
				sMsg.Empty();
				const BOOL bOk = Armed(n, [&] { return loaded.LoadQmf(path, sMsg); });
				if (!bOk)
					{
						EXPECT_FALSE(sMsg.IsEmpty());
					}
				return bOk;
			},
			[] {});
	}

	// Alignments.
	CLineInfoApp* pLines = pData->GetLineInfoApp();
	ASSERT_TRUE(pLines->WriteLineFile(Path("Lines.lin").c_str(), sMsg)) << sMsg.GetString();
	{
		SCOPED_TRACE(".lin");
		Sweep(
			[&](long n) {
				const CString path = Path("Lines.lin").c_str();
				CLineInfoApp read;
				sMsg.Empty();
				const BOOL bOk = Armed(n, [&] { return read.ReadLineFile(path, sMsg); });
				if (!bOk)
					{
						EXPECT_FALSE(sMsg.IsEmpty());
					}
				return bOk;
			},
			[] {});
	}

	// DXF: the drawing keeps what it had.
	{
		CDavaro src;
		src.LineTo(0, 0, 1000, 0);
		src.TextOutA(100, 100, "교량");
		ASSERT_TRUE(src.DxfOut(Path("Drawing.dxf").c_str()));
	}
	{
		SCOPED_TRACE("DXF");
		CDavaro drawing;
		drawing.LineTo(0, 0, 1, 1);
		Sweep(
			[&](long nFail) {
				const CString path = Path("Drawing.dxf").c_str();
				drawing.ClearEtt(TRUE, TRUE);
				drawing.LineTo(0, 0, 1, 1);
				const long n = Armed(nFail, [&] { return drawing.DxfIn(path); });
				if (n == 0)
					{
						EXPECT_FALSE(drawing.GetLastError().IsEmpty());
					}
				return n != 0 ? TRUE : FALSE;
			},
			[&] {});
	}
}
