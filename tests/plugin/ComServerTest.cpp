// The library as a COM server: its class factory, the plug-in object's
// interfaces and identification, and when the library may be unloaded.
#include <thread>

#include "LoadedPlugin.h"
#include "LogCapture.h"

namespace plugintest {
namespace {

using ComServer = LoadedPlugin;

constexpr IID kOtherIid = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};

TEST_F(ComServer, ClassObjectOnlyForTheRenderingClass) {
    LogCapture log;
    void* untouched = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, getClassObject(kOtherIid, IID_IClassFactory, &untouched));
    EXPECT_EQ(untouched, reinterpret_cast<void*>(0x1234));
    EXPECT_TRUE(log.Has(u"DllGetClassObject", u"The requested component can not be created by this PS Renderer DLL"));

    IClassFactory* factory = nullptr;
    ASSERT_EQ(S_OK, getClassObject(CLSID_OEMRENDER, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
    // One reference, held by the caller.
    EXPECT_EQ(2u, factory->AddRef());
    EXPECT_EQ(1u, factory->Release());
    void* unknown = nullptr;
    ASSERT_EQ(S_OK, factory->QueryInterface(IID_IUnknown, &unknown));
    EXPECT_EQ(unknown, static_cast<void*>(factory));
    EXPECT_EQ(1u, factory->Release());
    EXPECT_EQ(0u, factory->Release());

    LogCapture refused;
    void* none = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(E_NOINTERFACE, getClassObject(CLSID_OEMRENDER, kOtherIid, &none));
    EXPECT_EQ(none, nullptr);
    // Written before the interface was asked for, whatever its answer.
    EXPECT_TRUE(refused.Has(u"DllGetClassObject", u"Succesfully retrieved the requested interface."));
}

TEST_F(ComServer, FactoryCreatesOneObjectPerRequestAndRefusesAggregation) {
    IClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    {
        LogCapture log;
        void* object = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(CLASS_E_NOAGGREGATION, factory->CreateInstance(&helper, IID_IPrintOemPS, &object));
        EXPECT_EQ(0, log.Count(u"IXylPS::Constructor", u""));
    }
    {
        // An interface the object does not have leaves no object behind.
        LogCapture log;
        void* object = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(E_NOINTERFACE, factory->CreateInstance(nullptr, kOtherIid, &object));
        EXPECT_EQ(object, nullptr);
        EXPECT_TRUE(log.Has(u"IXylPS::Constructor", u"Nr. of COM components: 0"));
        EXPECT_TRUE(log.Has(u"IXylPS::Destructor", u"Nr. of COM components: 1"));
        EXPECT_EQ(S_OK, canUnloadNow());
    }

    IPrintOemPS* ps = nullptr;
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IPrintOemPS, reinterpret_cast<void**>(&ps)));
    IPrintOemPS* second = nullptr;
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IPrintOemPS, reinterpret_cast<void**>(&second)));
    EXPECT_NE(ps, second);
    factory->Release();

    void* ps2 = nullptr;
    void* unknown = nullptr;
    ASSERT_EQ(S_OK, ps->QueryInterface(IID_IPrintOemPS2, &ps2));
    ASSERT_EQ(S_OK, ps->QueryInterface(IID_IUnknown, &unknown));
    EXPECT_EQ(ps2, static_cast<void*>(ps));
    EXPECT_EQ(unknown, static_cast<void*>(ps));
    EXPECT_EQ(2u, ps->Release());
    EXPECT_EQ(1u, ps->Release());

    LogCapture log;
    EXPECT_EQ(S_FALSE, canUnloadNow());
    EXPECT_TRUE(log.Has(u"DllCanUnloadNow", u"PS renderer --> Components: 2, Locks: 0"));
    EXPECT_EQ(0u, ps->Release());
    EXPECT_EQ(0u, second->Release());
    EXPECT_EQ(S_OK, canUnloadNow());
    EXPECT_TRUE(log.Has(u"DllCanUnloadNow", u"The PS renderer DLL can be unloaded now!"));
}

TEST_F(ComServer, ServerLocksKeepTheLibraryLoaded) {
    IClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(S_OK, factory->LockServer(TRUE));
    EXPECT_EQ(S_OK, factory->LockServer(TRUE));
    factory->Release();
    LogCapture log;
    EXPECT_EQ(S_FALSE, canUnloadNow());
    EXPECT_TRUE(log.Has(u"DllCanUnloadNow", u"PS renderer --> Components: 0, Locks: 2"));
    EXPECT_TRUE(log.Has(u"DllCanUnloadNow", u"The PS renderer DLL can NOT be unloaded now!"));

    factory = Factory();
    EXPECT_EQ(S_OK, factory->LockServer(FALSE));
    EXPECT_EQ(S_FALSE, canUnloadNow());
    EXPECT_EQ(S_OK, factory->LockServer(FALSE));
    factory->Release();
    EXPECT_EQ(S_OK, canUnloadNow());
}

TEST_F(ComServer, GetInfoAnswersSignatureAndVersionOnly) {
    ps2 = NewObject();
    ASSERT_NE(ps2, nullptr);
    struct Case {
        const char* name;
        DWORD mode;
        DWORD bufferSize;
        bool withNeeded;
        HRESULT result;
        DWORD needed;     // expected *pcbNeeded (kNoIndex: untouched)
        DWORD value;      // expected buffer (kNoIndex: untouched)
        DWORD lastError;  // expected last error (kNoIndex: untouched)
    } cases[] = {
        {"signature", OEMGI_GETSIGNATURE, 4, true, S_OK, 4, 0x4D534654u, kNoIndex},
        {"version", OEMGI_GETVERSION, 4, true, S_OK, 4, 0x52515456u, kNoIndex},
        {"3-byte buffer", OEMGI_GETSIGNATURE, 3, true, E_FAIL, 4, kNoIndex, ERROR_INSUFFICIENT_BUFFER},
        {"no buffer", OEMGI_GETVERSION, 0, true, E_FAIL, 4, kNoIndex, ERROR_INSUFFICIENT_BUFFER},
        {"publisher", OEMGI_GETPUBLISHERINFO, 4, true, E_FAIL, 8, kNoIndex, kNoIndex},
        {"interface version", OEMGI_GETINTERFACEVERSION, 4, true, E_FAIL, kNoIndex, kNoIndex, ERROR_INVALID_PARAMETER},
        {"helper interfaces", OEMGI_GETREQUESTEDHELPERINTERFACES, 4, true, E_FAIL, kNoIndex, kNoIndex,
         ERROR_INVALID_PARAMETER},
        {"no size pointer", OEMGI_GETSIGNATURE, 4, false, E_FAIL, kNoIndex, kNoIndex, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        DWORD buffer = kNoIndex, needed = kNoIndex;
        SetLastError(kNoIndex);
        const HRESULT hr =
            ps2->GetInfo(c.mode, c.bufferSize ? &buffer : nullptr, c.bufferSize, c.withNeeded ? &needed : nullptr);
        EXPECT_EQ(c.result, hr) << c.name;
        EXPECT_EQ(c.needed, needed) << c.name;
        EXPECT_EQ(c.value, buffer) << c.name;
        EXPECT_EQ(c.lastError, GetLastError()) << c.name;
    }
    LogCapture log;
    DWORD buffer = 0, needed = 0;
    ps2->GetInfo(OEMGI_GETVERSION, &buffer, 4, &needed);
    EXPECT_TRUE(log.Has(u"IXylPS::GetInfo", u"Mode: OEMGI_GETVERSION"));
    EXPECT_TRUE(log.Has(u"IXylPS::GetInfo", u"Exit S_OK, (*pBuffer is 0x52515456)"));
}

TEST_F(ComServer, OnlyTheCallingThreadsJobKeepsTheLibrary) {
    StartJob();
    EXPECT_EQ(S_OK, Command(PSINJECT_BEGINSTREAM));
    EXPECT_EQ(S_OK, Command(PSINJECT_BEGINPROLOG));
    // With no object left, the job in progress on this thread still counts.
    ps2->DisablePDEV(&devobj);
    ps2->Release();
    ps2 = nullptr;
    EXPECT_EQ(S_FALSE, canUnloadNow());
    HRESULT elsewhere = E_FAIL;
    std::thread([&] { elsewhere = canUnloadNow(); }).join();
    EXPECT_EQ(S_OK, elsewhere);

    StartJob();
    EXPECT_EQ(S_OK, Command(PSINJECT_ENDSTREAM));
    ps2->DisablePDEV(&devobj);
    ps2->Release();
    ps2 = nullptr;
    EXPECT_EQ(S_OK, canUnloadNow());
}

}  // namespace
}  // namespace plugintest
