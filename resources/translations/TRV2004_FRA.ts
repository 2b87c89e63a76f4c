<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Électronique automobile</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Italie</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tél. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Lien vers le site Internet de BRUMANTIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FBackDoor</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>PalInitDlg</name>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Choisir la famille à laquelle appartient le calculateur</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Sélectionner le firmware parmi ceux proposés</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Appuyer sur</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMMATION</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> ATTENTION : opération IRRÉVERSIBLE</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(sauf Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Choix des données </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> Famille ECU </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programmation inutile</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>E&apos; stata richiesta la codifica della famiglia:</source>
        <translation>Le codage de la famille suivante a été demandé :</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; renoncer</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>confirmation DÉFINITIVE &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Progression des communications</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> État d&apos;avancement </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>101</comment>
        <translation>EPROM d&apos;origine (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM modifiées (*.mod;*.mix)|*.MOD;*.MIX|EPROM mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>EPROM d&apos;origine (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM modifiées (*.mod;*.mix)|*.MOD;*.MIX|EPROM mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Sélection de l&apos;EPROM d&apos;origine</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Sélection de l&apos;EPROM modifiée</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Enregistrement de l&apos;EPROM modifiée</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Enregistrement de l&apos;EPROM d&apos;origine</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Opération terminée</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 pour Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>version</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Redémarrez le programme pour que les modifications prennent effet</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>Il faut d&apos;abord sélectionner un fichier</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>Le fichier sélectionné a une longueur non valide pour l&apos;opération demandée.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>Le fichier existe déjà. Confirmez-vous son remplacement ?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Fichier firmware erroné ou manquant</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>Confirmez-vous l&apos;effacement COMPLET du TREVALION ?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Mémoire insuffisante pour l&apos;opération demandée</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Saisissez la description (16 caractères max.).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>La description contient des caractères que l&apos;appareil ne peut pas afficher.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>Le fichier a été enregistré, mais sa description n&apos;a pas été mémorisée :</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>délai dépassé [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>checksum erroné [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>longueur erronée [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>paramètre non valide [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>erreur lors de l&apos;effacement de la Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>erreur lors de l&apos;écriture dans la Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>erreur lors de la lecture de la Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>adresse erronée [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>longueur de paquet non conforme [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>checksum de la Data Flash erroné [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>erreur de communication [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>erreur de communication [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>code de langue non valide [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>seed/key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>Erreur générique #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Erreur de communication (checksum)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>Ligne RS-485 occupée</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Erreur de transmission</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Erreur lors de l&apos;ouverture du port série</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Erreur de réception</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Opération interrompue par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Paquet de réponse incohérent</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Appareil non synchronisé</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Lecture en cours ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Programmation en cours ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Vérification en cours ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Recherche de l&apos;appareil sur</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Port utilisé par un autre programme :</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Lecture des données de l&apos;appareil en cours ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Inspection en cours ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Suppression de l&apos;image en cours ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Changement de la langue de l&apos;appareil en cours ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>L&apos;effacement en cours a peut-être abouti : refaire l&apos;inspection.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>Confirmez-vous les modifications apportées aux données ?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>Les données en mémoire seront effacées : voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>Confirmez-vous la suppression du fichier ?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>Confirmez-vous la transmission du fichier modifié ?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>ATTENTION : les données en mémoire seront remplacées. Confirmez-vous ?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>ATTENTION : la transmission du fichier d&apos;origine est IRRÉVERSIBLE. Confirmez-vous ?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Effacement de la Flash EPROM en cours ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Effacement terminé correctement</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Programmation de la Flash EPROM en cours ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programmation effectuée correctement</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>Effacement du TREVALION en cours ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>Il faut transmettre le fichier d&apos;origine du PC au TREVALION</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>Il faut transmettre le fichier d&apos;origine du calculateur au TREVALION</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Driver de cartographies</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Driver de cartographies (utilisateur)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>EPROM d&apos;origine</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>EPROM modifiée</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>EPROM mix</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>EPROM téléchargée</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Notes d&apos;adresses</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Incréments de cartographie</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Données de cartographie</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Incréments (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Données (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Incréments (Graphique)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Données (Graphique)</translation>
    </message>
    <message>
        <source>EPROM 27C512</source>
        <comment>1713</comment>
        <translation>EPROM 27C512</translation>
    </message>
    <message>
        <source>EPROM 8-bit L</source>
        <comment>1714</comment>
        <translation>EPROM 8 bits L</translation>
    </message>
    <message>
        <source>EPROM 8-bit H</source>
        <comment>1715</comment>
        <translation>EPROM 8 bits H</translation>
    </message>
    <message>
        <source>EPROM 16-bit</source>
        <comment>1716</comment>
        <translation>EPROM 16 bits</translation>
    </message>
    <message>
        <source>EPROM codificata Siemens</source>
        <comment>1717</comment>
        <translation>EPROM codée Siemens</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>EPROM décodée</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM avec checksum corrigé</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM avec couper/coller</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Fichier de différences</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>EPROM dupliquée</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>Firmware TREVALION</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>EPROM codée BCB</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>EPROM alcool</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 pour Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>Un fichier ou un dossier portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>Fichier ou périphérique en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>Le dossier n&apos;est pas vide</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Nom trop long</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Erreur de lecture ou d&apos;écriture sur le disque</translation>
    </message>
    <message>
        <source>L&apos;immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>L&apos;image lue depuis le TREVALION n&apos;a pas été enregistrée et sera perdue. Continuer sans l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>Les opérations continuent : les entrées du journal restent en mémoire et seront écrites dès que possible.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>Le journal des opérations était endommagé : il a été mis de côté et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Lignes illisibles dans le journal des opérations</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Effacement complet</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Codage</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Durée (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Interrompue</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>1930</comment>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>1931</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia</source>
        <comment>1932</comment>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>SHA-256 du fichier</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>SHA-256 des données</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Châssis (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Référence client</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>oui</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Images identiques</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Même base, régions modifiées :</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Appareil déconnecté :</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>En attente de l&apos;appareil : connexion automatique active</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Connecté automatiquement :</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Base différente : les images ne proviennent pas du même original</translation>
    </message>
    <message>
        <source>Uso:</source>
        <comment>2000</comment>
        <translation>Usage :</translation>
    </message>
    <message>
        <source>Comanda un dispositivo Trevalion da un terminale o da uno script, con le impostazioni e le regole di
TRV2004. trvctl COMMAND --help mostra un solo comando.</source>
        <comment>2001</comment>
        <translation>Pilote un appareil Trevalion depuis un terminal ou un script, avec les réglages et les règles de
TRV2004. trvctl COMMAND --help montre une seule commande.</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <comment>2002</comment>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Mostra la porta su cui risponde il dispositivo, le versioni di hardware e firmware, la famiglia ECU
per cui è codificato, la descrizione e le lingue offerte (quelle della classe dell&apos;installazione),
con * sulla lingua attuale.</source>
        <comment>2003</comment>
        <translation>Montre le port sur lequel l&apos;appareil répond, ses versions de matériel et de firmware, la famille d&apos;ECU
pour laquelle il est codé, sa description et les langues qu&apos;il propose (celles de la classe de
l&apos;installation), l&apos;actuelle marquée d&apos;un *.</translation>
    </message>
    <message>
        <source>Mostra quali dei quattro slot (ori, mod1, mod2, mod3) contengono un&apos;immagine, con le descrizioni di
quelli modificati.</source>
        <comment>2004</comment>
        <translation>Montre lesquels des quatre slots (ori, mod1, mod2, mod3) contiennent une image, avec les descriptions
des slots modifiés.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) nel file FILE. L&apos;immagine va in un file temporaneo accanto
a FILE che prende il suo nome solo quando è completa: un errore o Ctrl+C non lasciano alcun file, e un
FILE esistente è sostituito solo da un&apos;immagine intera. Con FILE - l&apos;immagine va sullo standard
output, mai su un terminale.</source>
        <comment>2005</comment>
        <translation>Lit le slot SLOT (ori, mod1, mod2 ou mod3) dans FILE. L&apos;image va dans un fichier temporaire à côté de
FILE qui ne prend son nom qu&apos;une fois complet : une erreur ou Ctrl+C ne laisse aucun fichier, et un
FILE existant n&apos;est remplacé que par une image entière. Avec FILE - l&apos;image va sur la sortie
standard, jamais sur un terminal.</translation>
    </message>
    <message>
        <source>Cancella l&apos;immagine modificata dello slot SLOT (mod1, mod2 o mod3). Chiede conferma se manca --yes.</source>
        <comment>2007</comment>
        <translation>Efface l&apos;image modifiée du slot SLOT (mod1, mod2 ou mod3). Demande confirmation, sauf avec --yes.</translation>
    </message>
    <message>
        <source>Cancella l&apos;intero dispositivo, immagine originale compresa, dopo lo scambio seed/key con il codice di
accesso dell&apos;installazione. Solo per il dispositivo standard. Chiede conferma se manca --yes.</source>
        <comment>2008</comment>
        <translation>Efface tout l&apos;appareil, image originale comprise, après l&apos;échange seed/key avec le code d&apos;accès de
l&apos;installation. Pour l&apos;appareil standard seulement. Demande confirmation, sauf avec --yes.</translation>
    </message>
    <message>
        <source>Senza operando elenca le lingue del dispositivo (quelle della classe dell&apos;installazione) per indice,
con * sulla lingua attuale. Con un indice o un nome di quella lista ne fa la lingua del dispositivo.
Chiede conferma se manca --yes.</source>
        <comment>2009</comment>
        <translation>Sans opérande, liste les langues de l&apos;appareil (celles de la classe de l&apos;installation) par indice,
l&apos;actuelle marquée d&apos;un *. Avec un indice ou un nom de cette liste, en fait la langue de l&apos;appareil.
Demande confirmation, sauf avec --yes.</translation>
    </message>
    <message>
        <source>Programma il firmware FILE (nome F + famiglia in tre cifre + ... + .FMW, un numero intero di blocchi
da 1024 byte) nel dispositivo. Un dispositivo codificato accetta solo un firmware più recente della
sua famiglia; uno non codificato viene codificato per la famiglia che FILE indica. Chiede conferma se
manca --yes. Ctrl+C non ferma la trasmissione: un dispositivo interrotto a metà non avrebbe un
firmware funzionante.</source>
        <comment>2010</comment>
        <translation>Programme le firmware FILE (nom F + famille en trois chiffres + ... + .FMW, un nombre entier de blocs
de 1024 octets) dans l&apos;appareil. Un appareil codé n&apos;accepte qu&apos;un firmware plus récent de sa famille ;
un appareil non codé est codé pour la famille que FILE indique. Demande confirmation, sauf avec
--yes. Ctrl+C n&apos;arrête pas le transfert : un appareil coupé à mi-chemin n&apos;aurait plus de firmware
qui fonctionne.</translation>
    </message>
    <message>
        <source>Legge ogni slot che contiene un&apos;immagine nella nuova cartella DIR: ori.ori, mod1.mod, mod2.mod,
mod3.mod, poi SHA256SUMS (che sha256sum -c controlla così com&apos;è) e manifest.txt con la data (UTC),
la porta, l&apos;identità del dispositivo e una riga per slot: slot, file, dimensione, SHA-256 e
descrizione. I file vengono scritti in una cartella nascosta accanto a DIR, che prende il nome DIR solo
a backup completo; dopo un errore viene rimossa. Non sovrascrive mai un backup precedente: una DIR che
esiste e non è una cartella vuota viene rifiutata prima di leggere il dispositivo.</source>
        <comment>2011</comment>
        <translation>Lit chaque slot qui contient une image dans le nouveau dossier DIR : ori.ori, mod1.mod, mod2.mod,
mod3.mod, puis SHA256SUMS (que sha256sum -c vérifie tel quel) et manifest.txt avec la date (UTC), le
port, l&apos;identité de l&apos;appareil et une ligne par slot : slot, fichier, taille, SHA-256 et
description. Les fichiers sont écrits dans un dossier caché à côté de DIR, qui ne prend le nom DIR
qu&apos;une fois la sauvegarde complète ; après une erreur il est supprimé. N&apos;écrase jamais une sauvegarde
précédente : un DIR qui existe et n&apos;est pas un dossier vide est refusé avant de lire l&apos;appareil.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) e lo confronta byte per byte con FILE; indica il primo
offset diverso (o dove finisce il più corto) e termina allora con stato 1.</source>
        <comment>2012</comment>
        <translation>Lit le slot SLOT (ori, mod1, mod2 ou mod3) et le compare octet par octet à FILE ; nomme le premier
offset qui diffère (ou où le plus court se termine) et finit alors avec le statut 1.</translation>
    </message>
    <message>
        <source>Elenca la mappa delle porte (COMn e il percorso del suo dispositivo) con ciò che il sistema dice di
ogni porta senza aprirla: assente, permesso negato, non è una porta seriale o presente; e se è
collegato un adattatore FTDI per il canale USB. Sotto una porta: il suo nome stabile in
/dev/serial/by-id (da usare nella mappa delle porte, resta lo stesso in qualunque presa) e, per un
adattatore USB, i suoi id di vendor e prodotto, produttore, nome del prodotto e numero di serie. Con
--probe apre ogni porta un istante per sapere se è utilizzabile o occupata da un altro processo
(aprire una porta seriale alza DTR e RTS, il che può resettare una scheda collegata). Non richiede un
dispositivo.</source>
        <comment>2013</comment>
        <translation>Liste la table des ports (COMn et le chemin de son périphérique) avec ce que le système dit de chaque
port sans l&apos;ouvrir : absent, pas de permission, pas un port série, ou présent ; et si un adaptateur
FTDI est branché pour le canal USB. Sous un port : son nom stable sous /dev/serial/by-id (à mettre
dans la table des ports, il reste le même quelle que soit la prise) et, pour un adaptateur USB, ses
identifiants de fabricant et de produit, son fabricant, son nom de produit et son numéro de série.
Avec --probe chaque port est ouvert un instant pour savoir s&apos;il est utilisable ou tenu par un autre
processus (ouvrir un port série lève DTR et RTS, ce qui peut réinitialiser une carte branchée). Ne
demande pas d&apos;appareil.</translation>
    </message>
    <message>
        <source>Controlla una cartella di backup senza dispositivo: ogni file elencato in SHA256SUMS deve esserci con
il suo SHA-256. Indica ogni file come sha256sum -c e termina con stato 1 se uno manca o differisce.</source>
        <comment>2014</comment>
        <translation>Vérifie un dossier de sauvegarde sans appareil : chaque fichier que SHA256SUMS liste doit y être avec
son SHA-256. Nomme chaque fichier comme sha256sum -c et finit avec le statut 1 si l&apos;un manque ou
diffère.</translation>
    </message>
    <message>
        <source>Slot: ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).
I messaggi del dispositivo e del collegamento iniziano con il loro codice di risultato.

Stato di uscita:
  0  successo
  1  un errore del dispositivo o del collegamento
  2  uso errato
  3  un file che non si può leggere o scrivere (o che il dispositivo non accetta)
  4  rifiutato a una conferma

Opzioni:
</source>
        <comment>2015</comment>
        <translation>Slots : ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).
Les messages de l&apos;appareil et de la liaison commencent par leur code de résultat.

Statut de sortie :
  0  succès
  1  une erreur de l&apos;appareil ou de la liaison
  2  mauvais usage
  3  un fichier qui ne peut être lu ou écrit (ou que l&apos;appareil n&apos;accepte pas)
  4  refusé à une confirmation

Options :
</translation>
    </message>
    <message>
        <source>Gestisce le immagini ECU di un dispositivo Trevalion dalla sua finestra; trvctl fa lo stesso lavoro da
un terminale o da uno script.
  -h, --help  mostra questo testo ed esce
  --version   mostra la versione ed esce
Le altre opzioni sono quelle di Qt (per esempio -platform).
</source>
        <comment>2016</comment>
        <translation>Gère les images d&apos;ECU d&apos;un appareil Trevalion depuis sa fenêtre ; trvctl fait le même travail depuis
un terminal ou un script.
  -h, --help  montre ce texte et quitte
  --version   montre la version et quitte
Les autres options sont celles de Qt (par exemple -platform).
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il percorso di un dispositivo come
                /dev/ttyUSB0, o usb; senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2017</comment>
        <translation>  --port PORT   COMn (un port de la table des ports), le chemin d&apos;un périphérique comme
                /dev/ttyUSB0, ou usb ; sans elle l&apos;appareil est cherché sur chaque port de la
                table, puis en USB
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il nome di un dispositivo come \\.\COM7, o usb;
                senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2018</comment>
        <translation>  --port PORT   COMn (un port de la table des ports), le nom d&apos;un périphérique comme \\.\COM7, ou usb ;
                sans elle l&apos;appareil est cherché sur chaque port de la table, puis en USB
</translation>
    </message>
    <message>
        <source>  --trace FILE  aggiunge a FILE una traccia del collegamento per l&apos;assistenza: la porta aperta, ogni
                frame inviato (&gt;) e ricevuto (&lt;) in esadecimale con l&apos;ora, e ogni codice di risultato
                (=); il codice di accesso e la chiave sono mascherati (**)
  --yes         risponde sì a ogni conferma
  --json        stampa un oggetto JSON sullo standard output, anche per un errore
  -h, --help    mostra questo testo; trvctl COMMAND --help mostra quello di un comando
  --version     mostra la versione

</source>
        <comment>2019</comment>
        <translation>  --trace FILE  ajoute à FILE une trace de la liaison pour le support : le port ouvert, chaque trame
                envoyée (&gt;) et reçue (&lt;) en hexadécimal avec l&apos;heure, et chaque code de résultat
                (=) ; le code d&apos;accès et la clé sont masqués (**)
  --yes         répond oui à chaque confirmation
  --json        affiche un objet JSON sur la sortie standard, même pour un échec
  -h, --help    montre ce texte ; trvctl COMMAND --help montre celui d&apos;une commande
  --version     montre la version

</translation>
    </message>
    <message>
        <source>all&apos;opzione %1 manca il valore</source>
        <comment>2020</comment>
        <translation>l&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 non accetta un valore</source>
        <comment>2021</comment>
        <translation>l&apos;option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>opzione sconosciuta %1</source>
        <comment>2022</comment>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>comando sconosciuto %1</source>
        <comment>2023</comment>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>nessun comando indicato</source>
        <comment>2024</comment>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>%1 vale solo per il comando %2</source>
        <comment>2025</comment>
        <translation>%1 ne vaut que pour la commande %2</translation>
    </message>
    <message>
        <source>manca un operando per %1; uso: trvctl %2</source>
        <comment>2026</comment>
        <translation>opérande manquant pour %1 ; usage : trvctl %2</translation>
    </message>
    <message>
        <source>troppi operandi per %1; uso: trvctl %2</source>
        <comment>2027</comment>
        <translation>trop d&apos;opérandes pour %1 ; usage : trvctl %2</translation>
    </message>
    <message>
        <source>Provare &apos;trvctl --help&apos;.</source>
        <comment>2028</comment>
        <translation>Essayez &apos;trvctl --help&apos;.</translation>
    </message>
    <message>
        <source>slot sconosciuto %1; gli slot sono ori, mod1, mod2, mod3</source>
        <comment>2029</comment>
        <translation>slot inconnu %1 ; les slots sont ori, mod1, mod2, mod3</translation>
    </message>
    <message>
        <source>si può cancellare solo un&apos;immagine modificata: mod1, mod2 o mod3</source>
        <comment>2030</comment>
        <translation>seule une image modifiée peut être effacée : mod1, mod2 ou mod3</translation>
    </message>
    <message>
        <source>--port %1: le porte vanno da COM1 a COM255</source>
        <comment>2031</comment>
        <translation>--port %1 : les ports vont de COM1 à COM255</translation>
    </message>
    <message>
        <source>--port %1: indicare COMn, il percorso di un dispositivo o usb</source>
        <comment>2032</comment>
        <translation>--port %1 : indiquez COMn, le chemin d&apos;un périphérique ou usb</translation>
    </message>
    <message>
        <source>COM%1 non è nella mappa delle porte</source>
        <comment>2033</comment>
        <translation>COM%1 n&apos;est pas dans la table des ports</translation>
    </message>
    <message>
        <source>la linea non si può impostare</source>
        <comment>2034</comment>
        <translation>la ligne ne peut pas être réglée</translation>
    </message>
    <message>
        <source>Impossibile scrivere su %1</source>
        <comment>2035</comment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>il dispositivo contiene già un&apos;immagine originale</source>
        <comment>2036</comment>
        <translation>l&apos;appareil contient déjà une image originale</translation>
    </message>
    <message>
        <source>verifica: lo slot contiene %1 byte, meno della parte scritta</source>
        <comment>2037</comment>
        <translation>vérification : le slot contient %1 octets, moins que la partie écrite</translation>
    </message>
    <message>
        <source>verifica: lo slot differisce da %1 all&apos;offset %2</source>
        <comment>2038</comment>
        <translation>vérification : le slot diffère de %1 à l&apos;offset %2</translation>
    </message>
    <message>
        <source>verificato</source>
        <comment>2039</comment>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>verifica: lo slot %1 differisce da %2 all&apos;offset %3</source>
        <comment>2040</comment>
        <translation>vérification : le slot %1 diffère de %2 à l&apos;offset %3</translation>
    </message>
    <message>
        <source> (lo slot contiene %1 byte, il file %2)</source>
        <comment>2041</comment>
        <translation> (le slot contient %1 octets, le fichier %2)</translation>
    </message>
    <message>
        <source>verificato: lo slot %1 e %2 sono identici (%3 byte)</source>
        <comment>2042</comment>
        <translation>vérifié : le slot %1 et %2 sont identiques (%3 octets)</translation>
    </message>
    <message>
        <source>firmware %1: si può cancellare solo il dispositivo standard</source>
        <comment>2043</comment>
        <translation>firmware %1 : seul l&apos;appareil standard peut être effacé</translation>
    </message>
    <message>
        <source>il dispositivo non offre la lingua %1; trvctl language le elenca</source>
        <comment>2044</comment>
        <translation>l&apos;appareil ne propose pas la langue %1 ; trvctl language les liste</translation>
    </message>
    <message>
        <source>%1: %2 byte</source>
        <comment>2045</comment>
        <translation>%1 : %2 octets</translation>
    </message>
    <message>
        <source>rifiutato: nulla è stato modificato</source>
        <comment>2046</comment>
        <translation>refusé : rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>s/N</source>
        <comment>2047</comment>
        <translation>o/N</translation>
    </message>
    <message>
        <source>s,si,sì</source>
        <comment>2048</comment>
        <translation>o,oui</translation>
    </message>
    <message>
        <source>assente</source>
        <comment>2049</comment>
        <translation>absent</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <comment>2050</comment>
        <translation>pas de permission</translation>
    </message>
    <message>
        <source>occupata da un altro processo</source>
        <comment>2051</comment>
        <translation>tenu par un autre processus</translation>
    </message>
    <message>
        <source>utilizzabile</source>
        <comment>2052</comment>
        <translation>utilisable</translation>
    </message>
    <message>
        <source>non utilizzabile</source>
        <comment>2053</comment>
        <translation>inutilisable</translation>
    </message>
    <message>
        <source>non è una porta seriale</source>
        <comment>2054</comment>
        <translation>pas un port série</translation>
    </message>
    <message>
        <source>presente</source>
        <comment>2055</comment>
        <translation>présent</translation>
    </message>
    <message>
        <source>entrare nel gruppo %1 (sudo usermod -aG %1 $USER), poi accedere di nuovo</source>
        <comment>2056</comment>
        <translation>rejoignez le groupe %1 (sudo usermod -aG %1 $USER), puis reconnectez-vous</translation>
    </message>
    <message>
        <source>adattatore FTDI collegato</source>
        <comment>2057</comment>
        <translation>adaptateur FTDI branché</translation>
    </message>
    <message>
        <source>nessun adattatore FTDI collegato</source>
        <comment>2058</comment>
        <translation>aucun adaptateur FTDI branché</translation>
    </message>
    <message>
        <source>numero di serie %1</source>
        <comment>2059</comment>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>%1 esiste e non è una cartella vuota: un backup precedente non viene mai sovrascritto</source>
        <comment>2060</comment>
        <translation>%1 existe et n&apos;est pas un dossier vide : une sauvegarde précédente n&apos;est jamais écrasée</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <comment>2061</comment>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>il backup incompleto è stato rimosso: %1 non è stato creato</source>
        <comment>2062</comment>
        <translation>la sauvegarde incomplète a été supprimée : %1 n&apos;a pas été créé</translation>
    </message>
    <message>
        <source>Impossibile rinominare %1 in %2: %3</source>
        <comment>2063</comment>
        <translation>Impossible de renommer %1 en %2 : %3</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>2064</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>DIVERSO</source>
        <comment>2065</comment>
        <translation>DIFFÉRENT</translation>
    </message>
    <message>
        <source>ILLEGGIBILE</source>
        <comment>2066</comment>
        <translation>ILLISIBLE</translation>
    </message>
    <message>
        <source>%1 di %2 file non corrispondono</source>
        <comment>2067</comment>
        <translation>%1 fichiers sur %2 ne correspondent pas</translation>
    </message>
    <message>
        <source>%1 non è un elenco di SHA-256 valido</source>
        <comment>2068</comment>
        <translation>%1 n&apos;est pas une liste valide de sommes SHA-256</translation>
    </message>
    <message>
        <source>Impossibile scrivere sullo standard output: %1</source>
        <comment>2069</comment>
        <translation>Impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>lo standard output è un terminale: un&apos;immagine non viene mai scritta su un terminale</source>
        <comment>2070</comment>
        <translation>la sortie standard est un terminal : une image n&apos;est jamais écrite sur un terminal</translation>
    </message>
    <message>
        <source>Impossibile leggere lo standard input: %1</source>
        <comment>2071</comment>
        <translation>Impossible de lire l&apos;entrée standard : %1</translation>
    </message>
    <message>
        <source>--json non si può usare con l&apos;immagine sullo standard output</source>
        <comment>2072</comment>
        <translation>--json ne peut pas servir avec l&apos;image sur la sortie standard</translation>
    </message>
    <message>
        <source>errore imprevisto</source>
        <comment>2073</comment>
        <translation>échec inattendu</translation>
    </message>
    <message>
        <source>driver FTDI non installato (ftd2xx.dll): nessun adattatore raggiungibile</source>
        <comment>2074</comment>
        <translation>pilote FTDI non installé (ftd2xx.dll) : aucun adaptateur n&apos;est joignable</translation>
    </message>
    <message>
        <source>un file normale</source>
        <comment>2075</comment>
        <translation>un fichier ordinaire</translation>
    </message>
    <message>
        <source>una cartella</source>
        <comment>2076</comment>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>una FIFO</source>
        <comment>2077</comment>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>un socket</source>
        <comment>2078</comment>
        <translation>un socket</translation>
    </message>
    <message>
        <source>un dispositivo a blocchi</source>
        <comment>2079</comment>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>un dispositivo che non è un terminale</source>
        <comment>2080</comment>
        <translation>un périphérique qui n&apos;est pas un terminal</translation>
    </message>
    <message>
        <source>Ambiente:
  XDG_CONFIG_HOME  la cartella delle impostazioni di TRV2004 (predefinita ~/.config): la mappa delle
                   porte, il codice di accesso e la classe di lingua
  LC_ALL, LC_MESSAGES, LANG  la lingua dei messaggi finché non se ne sceglie una nella finestra di
                             TRV2004; C e POSIX danno l&apos;inglese
</source>
        <comment>2081</comment>
        <translation>Environnement :
  XDG_CONFIG_HOME  le dossier des réglages de TRV2004 (par défaut ~/.config) : la table des ports,
                   le code d&apos;accès et la classe de langue
  LC_ALL, LC_MESSAGES, LANG  la langue des messages tant qu&apos;aucune n&apos;est choisie dans la fenêtre de
                             TRV2004 ; C et POSIX donnent l&apos;anglais
</translation>
    </message>
    <message>
        <source>Impostazioni:
  la chiave di registro HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (o la stessa chiave sotto
  HKEY_CURRENT_USER): la mappa delle porte, il codice di accesso e la classe di lingua. La lingua dei
  messaggi è quella scelta nella finestra di TRV2004, altrimenti quella di Windows.
</source>
        <comment>2082</comment>
        <translation>Réglages :
  la clé de registre HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (ou la même clé sous
  HKEY_CURRENT_USER) : la table des ports, le code d&apos;accès et la classe de langue. La langue des
  messages est celle choisie dans la fenêtre de TRV2004, sinon celle de Windows.
</translation>
    </message>
    <message>
        <source>Attende che un dispositivo risponda su una porta della mappa delle porte o sull&apos;adattatore USB, e ne
stampa la porta (COMn o USB). Il dispositivo è cercato subito, ogni volta che compare una porta della
mappa o un adattatore FTDI, e inoltre ogni 5 s; le porte occupate da un altro programma non vengono
toccate. Termina con stato 1 se nessuno risponde entro S secondi (predefinito: nessun limite) o a Ctrl+C.
Per gli script: trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  rinuncia dopo S secondi (un numero decimale)</source>
        <comment>2083</comment>
        <translation>Attend qu&apos;un appareil réponde sur un port de la table des ports ou sur l&apos;adaptateur USB, et affiche ce
port (COMn ou USB). L&apos;appareil est cherché tout de suite, chaque fois qu&apos;un port de la table ou un
adaptateur FTDI apparaît, et en plus toutes les 5 s ; les ports tenus par un autre programme ne sont
pas touchés. Finit avec le statut 1 si aucun ne répond en S secondes (par défaut : sans limite) ou à
Ctrl+C. Pour les scripts : trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  abandonne après S secondes (un nombre décimal)</translation>
    </message>
    <message>
        <source>Confronta due file immagine: identici, la stessa base con le regioni modificate, o una base diversa
(non ricavati dallo stesso originale, o troncati). Elenca le regioni (offset e lunghezza). Un file più
lungo la cui coda è tutta 0xFF è considerato riempito. Termina con stato 0 qualunque sia il verdetto.</source>
        <comment>2085</comment>
        <translation>Compare deux fichiers image : identiques, la même base avec les régions modifiées, ou une base différente
(pas issus du même original, ou tronqués). Liste les régions (offset et longueur). Un fichier plus long
dont la fin n&apos;est que 0xFF est considéré comme complété. Se termine avec l&apos;état 0 quel que soit le verdict.</translation>
    </message>
    <message>
        <source>Il file da scrivere non viene dallo stesso originale di questo TREVALION: potrebbe essere di un&apos;altra auto.</source>
        <comment>1970</comment>
        <translation>Le fichier à écrire ne vient pas du même original que ce TREVALION : il pourrait être d&apos;une autre voiture.</translation>
    </message>
    <message>
        <source>L&apos;originale di questo TREVALION, come è stato letto o scritto l&apos;ultima volta:</source>
        <comment>1971</comment>
        <translation>L&apos;original de ce TREVALION, tel qu&apos;il a été lu ou écrit la dernière fois :</translation>
    </message>
    <message>
        <source>Scrivere comunque? Lo slot viene cancellato prima della scrittura.</source>
        <comment>1972</comment>
        <translation>Écrire quand même ? Le slot est effacé avant l&apos;écriture.</translation>
    </message>
    <message>
        <source>Scrive FILE nello slot SLOT con le regole della trasmissione della finestra: il dispositivo indica la
parte del file che vuole, i blocchi di 0xFF sono saltati, i blocchi uniformi viaggiano come un solo
comando di riempimento e il dispositivo controlla la somma della parte alla chiusura dello slot. Gli
slot modificati (mod1..mod3) richiedono --description (da 1 a 16 caratteri) e un originale già sul
dispositivo; l&apos;originale (ori) si può scrivere solo se il dispositivo non ne ha e la sua ECU lo
consente. Con FILE - l&apos;immagine viene letta dallo standard input (la conferma richiede allora --yes).
Chiede conferma se manca --yes. Prima di scrivere uno slot modificato confronta FILE con l&apos;originale
del dispositivo che il registro delle operazioni conosce: se non ne viene (un file di un&apos;altra auto)
chiede di nuovo conferma, e con --yes rinuncia senza --force.
  --description TEXT  la descrizione di uno slot modificato
  --verify            rilegge lo slot e lo confronta con FILE, indicando il primo offset diverso
                      (la somma a 16 bit del dispositivo non vede errori che si compensano)
  --force             scrive anche un file che non viene dall&apos;originale del dispositivo</source>
        <comment>2006</comment>
        <translation>Écrit FILE dans le slot SLOT, avec les règles de l&apos;envoi de la fenêtre : l&apos;appareil indique la partie
du fichier qu&apos;il veut, les blocs de 0xFF sont sautés, les blocs uniformes voyagent en une seule
commande de remplissage, et l&apos;appareil contrôle la somme de la partie à la fermeture du slot. Les
slots modifiés (mod1..mod3) demandent --description (1 à 16 caractères) et un original déjà sur
l&apos;appareil ; l&apos;original (ori) ne peut être écrit que si l&apos;appareil n&apos;en a pas et que son ECU le
permet. Avec FILE - l&apos;image est lue sur l&apos;entrée standard (la confirmation demande alors --yes).
Demande confirmation, sauf avec --yes.
Avant d&apos;écrire un slot modifié, compare FILE à l&apos;original de l&apos;appareil que connaît le journal des
opérations : s&apos;il n&apos;en vient pas (un fichier d&apos;une autre voiture), redemande confirmation, et avec
--yes renonce sans --force.
  --description TEXT  la description gardée avec un slot modifié
  --verify            relit ensuite le slot et le compare à FILE, en nommant le premier offset qui
                      diffère (la somme 16 bits de l&apos;appareil ne voit pas les erreurs qui s&apos;annulent)
  --force             écrit même un fichier qui ne vient pas de l&apos;original de l&apos;appareil</translation>
    </message>
    <message>
        <source>scrittura non eseguita, nulla è stato modificato: con --force il file viene scritto comunque</source>
        <comment>2086</comment>
        <translation>non écrit, rien n&apos;a été modifié : avec --force le fichier est écrit quand même</translation>
    </message>
    <message>
        <source>Eliminare dal registro delle operazioni le voci precedenti a questo momento?</source>
        <comment>1973</comment>
        <translation>Supprimer du journal des opérations les entrées antérieures à ce moment ?</translation>
    </message>
    <message>
        <source>Voci da eliminare:</source>
        <comment>1974</comment>
        <translation>Entrées à supprimer :</translation>
    </message>
    <message>
        <source>Voci eliminate dal registro delle operazioni:</source>
        <comment>1975</comment>
        <translation>Entrées supprimées du journal des opérations :</translation>
    </message>
    <message>
        <source>Elenca il registro delle operazioni, dalla più vecchia: ogni operazione su un dispositivo fatta da
TRV2004 e da trvctl su questo computer per questo utente, con l&apos;ora (locale), l&apos;esito, lo slot e il file.
Con --json le voci come il registro le conserva; con --csv una tabella per un foglio di calcolo.
  --since DATA    le voci da DATA (AAAA-MM-GG, ora locale) in poi
  --until DATA    le voci fino a DATA compresa
  --search TESTO  le voci il cui file, descrizione, famiglia, dispositivo o veicolo contiene TESTO
  --sha256 HASH   le voci il cui file o i cui dati hanno questo SHA-256 (o uno che inizia così)
  --csv           valori separati da virgole; &apos;;&apos; e un byte-order mark dove il separatore decimale è
                  la virgola
  --delete-before DATA  elimina le voci precedenti a DATA (chiede conferma se manca --yes)
  --keep-months N       da ora conserva solo le voci degli ultimi N mesi (0: per sempre); le più
                        vecchie sono eliminate subito e alla prima operazione di ogni sessione</source>
        <comment>2084</comment>
        <translation>Liste le journal de l&apos;atelier, du plus ancien au plus récent : chaque opération sur un appareil faite par
TRV2004 et trvctl sur cet ordinateur pour cet utilisateur, avec l&apos;heure (locale), le résultat, le slot et
le fichier. Avec --json les entrées telles que le journal les garde ; avec --csv un tableau pour un tableur.
  --since DATE    les entrées à partir de DATE (AAAA-MM-JJ, locale)
  --until DATE    les entrées jusqu&apos;à DATE incluse
  --search TEXTE  les entrées dont le fichier, la description, la famille, l&apos;appareil ou le véhicule
                  contient TEXTE
  --sha256 HASH   les entrées dont le fichier ou les données ont ce SHA-256 (ou un qui commence ainsi)
  --csv           valeurs séparées par des virgules ; &apos;;&apos; et une marque d&apos;ordre des octets là où le
                  séparateur décimal est la virgule
  --delete-before DATE  supprime les entrées antérieures à DATE (demande confirmation sans --yes)
  --keep-months N       désormais ne garde que les entrées des N derniers mois (0 : toujours) ; les plus
                        anciennes sont supprimées tout de suite et à la première opération de chaque session</translation>
    </message>
    <message>
        <source>--keep-months: un numero di mesi da 0 (per sempre) a 1200</source>
        <comment>2087</comment>
        <translation>--keep-months : un nombre de mois de 0 (toujours) à 1200</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci per sempre.</source>
        <comment>2088</comment>
        <translation>Le journal des opérations garde ses entrées pour toujours.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci degli ultimi %1 mesi.</source>
        <comment>2089</comment>
        <translation>Le journal des opérations garde les entrées des %1 derniers mois.</translation>
    </message>
    <message>
        <source>le date si scrivono AAAA-MM-GG:</source>
        <comment>2090</comment>
        <translation>les dates s&apos;écrivent AAAA-MM-JJ :</translation>
    </message>
    <message>
        <source>--delete-before e --keep-months non si usano insieme</source>
        <comment>2091</comment>
        <translation>--delete-before et --keep-months ne s&apos;utilisent pas ensemble</translation>
    </message>
    <message>
        <source>Più grande di</source>
        <comment>1832</comment>
        <translation>Plus grand que</translation>
    </message>
    <message>
        <source>Il file è vuoto</source>
        <comment>1833</comment>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>È più grande di %1 byte, più di quanto un dispositivo accetti</source>
        <comment>1834</comment>
        <translation>Il dépasse %1 octets, plus que ce qu&apos;un appareil accepte</translation>
    </message>
    <message>
        <source>Il file è cambiato durante la lettura</source>
        <comment>1835</comment>
        <translation>Le fichier a changé pendant la lecture</translation>
    </message>
    <message>
        <source>Impostazioni illeggibili</source>
        <comment>1860</comment>
        <translation>Paramètres illisibles</translation>
    </message>
    <message>
        <source>riga</source>
        <comment>1861</comment>
        <translation>ligne</translation>
    </message>
    <message>
        <source>non è un file di registro REGEDIT4</source>
        <comment>1862</comment>
        <translation>n&apos;est pas un fichier de registre REGEDIT4</translation>
    </message>
    <message>
        <source>riga di chiave malformata</source>
        <comment>1863</comment>
        <translation>ligne de clé mal formée</translation>
    </message>
    <message>
        <source>chiave fuori da</source>
        <comment>1864</comment>
        <translation>clé hors de</translation>
    </message>
    <message>
        <source>valore fuori da una chiave</source>
        <comment>1865</comment>
        <translation>valeur hors d&apos;une clé</translation>
    </message>
    <message>
        <source>riga di valore malformata</source>
        <comment>1866</comment>
        <translation>ligne de valeur mal formée</translation>
    </message>
    <message>
        <source>dati malformati del valore</source>
        <comment>1867</comment>
        <translation>données mal formées de la valeur</translation>
    </message>
    <message>
        <source>Tipo di dato non valido per</source>
        <comment>1868</comment>
        <translation>Type de données non valide pour</translation>
    </message>
    <message>
        <source>Valore non valido per</source>
        <comment>1869</comment>
        <translation>Valeur non valide pour</translation>
    </message>
    <message>
        <source>--timeout %1: indicare un numero di secondi</source>
        <comment>2096</comment>
        <translation>--timeout %1 : indiquer un nombre de secondes</translation>
    </message>
    <message>
        <source>Originale</source>
        <comment>1944</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <comment>1945</comment>
        <translation>Modifié #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <comment>1946</comment>
        <translation>Modifié #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <comment>1947</comment>
        <translation>Modifié #3</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza scritto: %1</source>
        <comment>1976</comment>
        <translation>Paquet pour l&apos;assistance enregistré : %1</translation>
    </message>
    <message>
        <source>Raccoglie in un file zip nella cartella DIR ciò che serve all&apos;assistenza: le versioni del programma e
del sistema, le impostazioni con il codice di accesso mascherato, le voci del registro delle
operazioni degli ultimi 14 giorni e le tracce del collegamento (quella di --trace e quella che
TRV2004_TRACE indica alla finestra). Non richiede un dispositivo.</source>
        <comment>2120</comment>
        <translation>Rassemble dans un fichier zip du dossier DIR ce dont l&apos;assistance a besoin : les versions du
programme et du système, les réglages avec le code d&apos;accès masqué, les entrées du journal des
opérations des 14 derniers jours et les traces de la liaison (celle de --trace et celle que
TRV2004_TRACE indique à la fenêtre). Ne demande pas de dispositif.</translation>
    </message>
    <message>
        <source>VEHICLE: i dati dell&apos;auto sul banco, scritti nelle voci del registro delle operazioni e cercati da
journal --search:
  --plate TEXT     la targa
  --vin TEXT       il numero di telaio (VIN)
  --km N           i chilometri
  --customer TEXT  il riferimento del cliente</source>
        <comment>2122</comment>
        <translation>VEHICLE : les données de la voiture sur le banc, écrites dans les entrées du journal des opérations
et retrouvées par journal --search :
  --plate TEXT     l&apos;immatriculation
  --vin TEXT       le numéro de châssis (VIN)
  --km N           le kilométrage
  --customer TEXT  la référence client</translation>
    </message>
    <message>
        <source>%1 vale solo per i comandi read, write e backup</source>
        <comment>2123</comment>
        <translation>%1 ne vaut que pour les commandes read, write et backup</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004 : conception et programmation de Lorenzo Ferraresi, avec l&apos;équipe BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>TImageCompareDlg</name>
    <message>
        <source>Confronta</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Con:</source>
        <translation>Avec :</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Journal des opérations</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Rechercher fichier, description, famille, appareil, immatriculation</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Ouvrir le dossier du fichier</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>Toutes les opérations</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Réussies</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Échouées</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 sur %2 entrées</translation>
    </message>
    <message>
        <source>Conserva le voci per</source>
        <translation>Garder les entrées pendant</translation>
    </message>
    <message>
        <source>Le voci più vecchie sono eliminate alla prima operazione di ogni sessione</source>
        <translation>Les entrées plus anciennes sont supprimées à la première opération de chaque session</translation>
    </message>
    <message>
        <source>sempre</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source> mesi</source>
        <translation> mois</translation>
    </message>
    <message>
        <source>Elimina le voci precedenti al</source>
        <translation>Supprimer les entrées antérieures au</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Connexion|Détecte la présence du boîtier TREVALION</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Mise à jour du firmware|Exécute la procédure IRRÉVERSIBLE de mise à jour du firmware</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Inspection|Demande au TREVALION le contenu de sa mémoire</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Lecture|Télécharge la mémoire du TREVALION</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Écriture|Écrit dans la mémoire du TREVALION le fichier choisi et la nouvelle description</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Effacement|Supprime de la mémoire du TREVALION le fichier modifié choisi</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Choix de la langue|Ouvre la fenêtre de choix de la langue</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Paramètres de connexion </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Port série </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Connecté à</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Version </translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia ECU</source>
        <translation>Famille de calculateur</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Effacer Trevalion</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Lecture TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Modifié #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Modifié #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Modifié #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Écriture PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>Nouvelle description (fichiers modifiés)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Effacement des modifiés TREVALION </translation>
    </message>
    <message>
        <source>Mod #1</source>
        <translation>Mod #1</translation>
    </message>
    <message>
        <source>Mod #2</source>
        <translation>Mod #2</translation>
    </message>
    <message>
        <source>Mod #3</source>
        <translation>Mod #3</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Lien vers le site de BRUMANTIS</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Journal des opérations</translation>
    </message>
    <message>
        <source>Dati del veicolo...</source>
        <translation>Données du véhicule...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza...</source>
        <translation>Paquet pour l&apos;assistance...</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza</source>
        <translation>Paquet pour l&apos;assistance</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Sélection de fichier</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Description détaillée</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Enregistrer la description détaillée</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar&apos;s count of the folders and files listed</comment>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Confronta</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Confronta il file con un altro: regioni diverse e stessa base</source>
        <translation>Compare le fichier à un autre : régions différentes et même base</translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Sélection de la langue</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Sélectionnez la langue souhaitée</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. Appuyez sur OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TVehicleDialog</name>
    <message>
        <source>Dati del veicolo</source>
        <translation>Données du véhicule</translation>
    </message>
    <message>
        <source>Valgono per le letture e le scritture fino al prossimo collegamento, e si cercano nel registro delle operazioni.</source>
        <translation>Elles valent pour les lectures et les écritures jusqu&apos;à la prochaine connexion, et se recherchent dans le journal des opérations.</translation>
    </message>
    <message>
        <source>Targa</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <translation>Châssis (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <translation>Référence client</translation>
    </message>
</context>
</TS>
