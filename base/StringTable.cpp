#include "base/StringTable.h"

#include <algorithm>

namespace {

// The filter list of the image file dialogs (ids 101 and 102 share it).
constexpr char ImageFilters[] =
    "EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|"
    "EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|"
    "EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*";

constexpr StringTableEntry Entries[] = {
    {101, ImageFilters},
    {102, ImageFilters},
    {209, "Selezione EPROM Originale"},
    {210, "Selezione EPROM Modificata"},
    {214, "Salvataggio EPROM modificata"},
    {223, "Salvataggio EPROM originale"},
    {400, "Tipo"},
    {401, "Nome"},
    {402, "Dimensione"},
    {407, "Data e Ora"},
    {411, "Operazione completata"},
    {500, "TRV2004 per Windows"},
    {501, "versione"},
    {IdProgramTitleLinux, "TRV2004 per Linux"},
    {528, "Italiano"},
    {530, "Cartella"},
    {605, "Riavviare il programma per rendere effettive le modifiche"},
    {709, "Occorre prima selezionare un file"},
    {712, "Il file selezionato ha una lunghezza non valida per l'operazione richiesta."},
    {721, "File già esistente. Confermi sovrascrittura?"},
    {722, "File firmware errato o mancante"},
    {724, "Confermi la cancellazione COMPLETA di TREVALION?"},
    {813, "Memoria insufficiente per l'operazione richiesta"},
    {839, "Inserire la descrizione (max 16 caratteri)."},
    {840, "La descrizione contiene caratteri che il dispositivo non può mostrare."},
    {841, "Il file è stato salvato, ma la sua descrizione non è stata memorizzata:"},
    {950, "TREVALION"},
    {951, "timeout [1]"},
    {952, "checksum errato [2]"},
    {953, "lunghezza errata [3]"},
    {954, "parametro non valido [4]"},
    {955, "errore durante la cancellazione di Data Flash [5]"},
    {956, "errore durante la scrittura su Data Flash [6]"},
    {957, "errore durante la lettura di Data Flash [7]"},
    {958, "indirizzo errato [8]"},
    {959, "lunghezza pacchetto non conforme [9]"},
    {960, "checksum Data Flash errato [10]"},
    {961, "errore comunicazione [11]"},
    {962, "errore comunicazione [12]"},
    {963, "codice lingua non valido [13]"},
    {964, "seed/key [14]"},
    {1000, "Errore generico #"},
    {1001, "Errore di comunicazione (checksum)"},
    {1002, "Timeout"},
    {1003, "Linea 485 occupata"},
    {1004, "Errore di trasmissione"},
    {1005, "Errore durante l'apertura della porta seriale"},
    {1006, "Errore in ricezione"},
    {1007, "Operazione interrotta dall'utente"},
    {1008, "Pacchetto risposta inconsistente"},
    {1009, "Dispositivo non allineato"},
    {1100, "Presente"},
    {1101, "Assente"},
    {1104, "Dispositivo non collegato"},
    {1106, "Lettura in corso ..."},
    {1107, "Programmazione in corso ..."},
    {1108, "Verifica in corso ..."},
    {1109, "Ricerca del dispositivo su"},
    {1110, "Porta occupata da un altro programma:"},
    {1111, "Lettura dei dati del dispositivo in corso ..."},
    {1112, "Ispezione in corso ..."},
    {1113, "Cancellazione dell'immagine in corso ..."},
    {1114, "Cambio della lingua del dispositivo in corso ..."},
    {1115, "La cancellazione in corso potrebbe essere stata completata: ripetere l'ispezione."},
    {1210, "Confermi le modifiche apportate ai dati?"},
    {1214, "I dati contenuti in memoria verranno cancellati: vuoi continuare?"},
    {1242, "Confermi la cancellazione del file?"},
    {1243, "Confermi la trasmissione del file modificato?"},
    {1244, "ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?"},
    {1245, "ATTENZIONE: la trasmissione del file originale e' IRREVERSIBILE. Confermi?"},
    {1505, "Cancellazione Flash EPROM in corso ..."},
    {1507, "Cancellazione terminata correttamente"},
    {1509, "Programmazione Flash EPROM in corso ..."},
    {1511, "Programmazione effettuata correttamente"},
    {1513, "Cancellazione TREVALION in corso ..."},
    {1600, "E' necessario trasmettere il file Originale da PC a TREVALION"},
    {1601, "E' necessario trasmettere il file Originale dalla centralina al TREVALION"},
    {1700, "Driver mappe"},
    {1701, "Driver mappe (utente)"},
    {1702, "EPROM Originale"},
    {1703, "EPROM Modificata"},
    {1704, "EPROM Mix"},
    {1705, "EPROM da download"},
    {1706, "Memo indirizzi"},
    {1707, "Incrementi mappa"},
    {1708, "Dati mappa"},
    {1709, "Incrementi (Esa)"},
    {1710, "Dati (Esa)"},
    {1711, "Incrementi (Grafica)"},
    {1712, "Dati (Grafica)"},
    {1713, "EPROM 27C512"},
    {1714, "EPROM 8-bit L"},
    {1715, "EPROM 8-bit H"},
    {1716, "EPROM 16-bit"},
    {1717, "EPROM codificata Siemens"},
    {1718, "EPROM decodificata"},
    {1719, "EPROM con checksum corretta"},
    {1720, "EPROM EDC16"},
    {1721, "EPROM con taglia/incolla"},
    {1722, "File di differenze"},
    {1723, "EPROM duplicata"},
    {1724, "Firmware TREVALION"},
    {1725, "EPROM codificata BCB"},
    {1726, "EPROM Alcool"},
    {1800, "Impossibile leggere il file"},
    {1801, "Impossibile creare il file"},
    {1802, "File"},
    {IdReasonNotFound, "File o cartella inesistente"},
    {IdReasonNoPermission, "Accesso negato"},
    {IdReasonDiskFull, "Disco pieno"},
    {IdReasonReadOnly, "Il disco è di sola lettura"},
    {IdReasonExists, "Esiste già un file o una cartella con questo nome"},
    {IdReasonBusy, "File o dispositivo in uso"},
    {IdReasonNotRegularFile, "Non è un file normale"},
    {IdReasonIsFolder, "È una cartella"},
    {IdReasonNotFolder, "Non è una cartella"},
    {IdReasonFolderNotEmpty, "La cartella non è vuota"},
    {IdReasonNameTooLong, "Nome troppo lungo"},
    {IdReasonInputOutput, "Errore di lettura o scrittura sul disco"},
    {IdDiscardReadImage,
     "L'immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?"},
    {1900,
     "Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile."},
    {1901,
     "Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo."},
    {1902, "Righe illeggibili nel registro delle operazioni"},
    {1910, "Collegamento"},
    {1911, "Ispezione"},
    {1912, "Lettura"},
    {1913, "Scrittura"},
    {1914, "Cancellazione"},
    {1915, "Cancellazione totale"},
    {1916, "Lingua"},
    {1917, "Codifica"},
    {1918, "Aggiornamento firmware"},
    {1920, "Data e ora"},
    {1921, "Durata (ms)"},
    {1922, "Operazione"},
    {1923, "Esito"},
    {1924, "Messaggio"},
    {1925, "Interrotta"},
    {1926, "Operatore"},
    {1927, "Computer"},
    {1928, "Programma"},
    {1929, "Porta"},
    {1930, "Hardware"},
    {1931, "Firmware"},
    {1932, "Famiglia"},
    {1933, "Dispositivo"},
    {1934, "Slot"},
    {1935, "File"},
    {1936, "Dimensione"},
    {1937, "SHA-256 del file"},
    {1938, "SHA-256 dei dati"},
    {1939, "Descrizione"},
    {1940, "Targa"},
    {1941, "Telaio (VIN)"},
    {1942, "Km"},
    {1943, "Riferimento cliente"},
    {1950, "sì"},
    {1960, "Immagini identiche"},
    {1961, "Stessa base, regioni modificate:"},
    {1962, "Base diversa: le immagini non vengono dallo stesso originale"},
    {IdDeviceUnplugged, "Dispositivo scollegato:"},
    {IdWaitingForDevice, "In attesa del dispositivo: collegamento automatico attivo"},
    {IdLinkedAutomatically, "Collegato automaticamente:"},
};

constexpr bool OrderedById() {
    for (std::size_t i = 1; i < std::size(Entries); ++i)
        if (Entries[i - 1].id >= Entries[i].id)
            return false;
    return true;
}
static_assert(OrderedById(), "string table entries must be ordered by id");

StringTranslator& Translator() {
    static StringTranslator translator;
    return translator;
}

} // namespace

std::span<const StringTableEntry> StringTableEntries() {
    return Entries;
}

const char* ItalianText(int id) {
    auto it = std::lower_bound(std::begin(Entries), std::end(Entries), id,
                               [](const StringTableEntry& e, int key) { return e.id < key; });
    return it != std::end(Entries) && it->id == id ? it->italian : nullptr;
}

std::string LoadStr(int id) {
    const char* italian = ItalianText(id);
    if (!italian)
        return {};
    if (Translator())
        return Translator()(id, italian);
    return italian;
}

void SetStringTranslator(StringTranslator translator) {
    Translator() = std::move(translator);
}
