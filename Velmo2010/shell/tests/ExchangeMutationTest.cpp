// Seeded mutations of the exchange files' seeds: each mutated file is
// loaded or refused with a message, and a refusal leaves the project as it
// was.  A crash, a hang or a silent refusal fails.  The long runs belong to
// the fuzz targets fuzz-brx and fuzz-btx; here a few thousand per format.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DataManage.h"

#include <mfc/AfxMessage.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace
{
QByteArray SnapshotOf(CVelmoDoc& doc)
{
	CMemFile mem;
	CString sMsg;
	EXPECT_TRUE(doc.m_pDataManage->SaveSnapshot(mem, sMsg)) << sMsg.GetString();
	QByteArray b(static_cast<int>(mem.GetLength()), 0);
	mem.SeekToBegin();
	mem.Read(b.data(), static_cast<UINT>(b.size()));
	return b;
}

QByteArray Mutate(const QByteArray& seed, std::mt19937& rng)
{
	QByteArray b = seed;
	const int nKind = static_cast<int>(rng() % 5);
	const int nSize = b.size();
	auto At = [&](int n) { return n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0; };
	switch (nKind)
	{
	case 0:  // a few bytes changed
		for (int i = 0, n = 1 + At(4); i < n && nSize > 0; ++i)
			b[At(nSize)] = static_cast<char>(rng() & 0xFF);
		break;
	case 1:  // cut short
		b.truncate(At(nSize + 1));
		break;
	case 2:  // bytes put in
		b.insert(At(nSize + 1), QByteArray(1 + At(8), static_cast<char>(rng() & 0xFF)));
		break;
	case 3:  // a range taken out
		if (nSize > 0)
		{
			const int at = At(nSize);
			b.remove(at, 1 + At(std::min(16, nSize - at)));
		}
		break;
	default:  // a 32-bit value set to an extreme
	{
		if (nSize >= 4)
		{
			const int at = At(nSize - 3);
			const int v[] = {0, -1, 0x7FFFFFFF, 41, 101, 65535};
			const int x = v[At(6)];
			std::memcpy(b.data() + at, &x, 4);
		}
		break;
	}
	}
	return b;
}

void RunMutations(const char* kind, int nRuns)
{
	ShellTestSetUp();
	const char* root = std::getenv("VELMO_SOURCE_DIR");
	ASSERT_NE(root, nullptr);
	const QString seedDir = QString::fromUtf8(root) + "/fuzz/corpus/" + kind;
	QList<QByteArray> seeds;
	for (const QString& name : QDir(seedDir).entryList(QDir::Files))
	{
		QFile f(seedDir + "/" + name);
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		seeds.push_back(f.readAll());
	}
	ASSERT_FALSE(seeds.isEmpty()) << seedDir.toStdString();
	const QString dir = ShellTestDir() + "/mutations-" + kind;
	QDir().mkpath(dir);
	const CString sPath = CString((dir + "/In." + kind).toUtf8().constData());
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnNewDocument());
	std::mt19937 rng(20240611u);
	const bool bBrx = std::strcmp(kind, "brx") == 0;
	for (int i = 0; i < nRuns; ++i)
	{
		const QByteArray b = Mutate(seeds[static_cast<int>(rng() % static_cast<unsigned>(seeds.size()))], rng);
		WriteBytes(QString::fromUtf8(sPath.GetString()), b);
		// Every 97th run checks that a refusal leaves the project as it was.
		const bool bCheck = i % 97 == 0;
		const QByteArray before = bCheck ? SnapshotOf(doc) : QByteArray();
		AfxClearRecordedMessages();
		const UINT n = bBrx ? doc.ImportBrxFile(sPath) : doc.ImportBtxFile(sPath);
		if (n != 0)
		{
			// What was taken can be stored again.
			if (bCheck)
				SnapshotOf(doc);
			continue;
		}
		ASSERT_FALSE(AfxGetRecordedMessages().empty()) << "silent refusal at run " << i;
		if (bCheck)
		{
			ASSERT_TRUE(SnapshotOf(doc) == before) << "a refusal changed the project at run " << i;
		}
	}
}

TEST(ExchangeMutations, BrxImportTwoThousandRuns) { RunMutations("brx", 2000); }

TEST(ExchangeMutations, BtxImportTwoThousandRuns) { RunMutations("btx", 2000); }
}  // namespace
