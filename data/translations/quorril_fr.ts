<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Rédiger un courriel dans l’application de messagerie par défaut</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Ouvrir le site web de l’application dans le navigateur par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>FieldLengthGuard</name>
    <message>
        <source>Too long for a number: a field takes at most %1 characters.</source>
        <translation>Trop long pour un nombre&#xa0;: un champ accepte au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>% of</source>
        <translation>% de</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>What is</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <source>Click on a result to copy to clipboard:</source>
        <translation>Cliquez sur un résultat pour le copier dans le presse-papiers&#xa0;:</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>The amount: the percent of the value</source>
        <translation>Le montant&#xa0;: le pourcentage de la valeur</translation>
    </message>
    <message>
        <source>The value increased by the amount</source>
        <translation>La valeur augmentée du montant</translation>
    </message>
    <message>
        <source>The value decreased by the amount</source>
        <translation>La valeur diminuée du montant</translation>
    </message>
    <message>
        <source>The application Calculator.app does not exist in the folder %1</source>
        <translation>L’application Calculator.app n’existe pas dans le dossier %1</translation>
    </message>
    <message>
        <source>Unable to launch Calculator application (error %1)</source>
        <translation>Impossible de lancer la calculatrice (erreur %1)</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Launch Calculator app</source>
        <translation>Lancer la calculatrice</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Manuel d’utilisation</translation>
    </message>
</context>
<context>
    <name>NotifyWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Copies the number to the clipboard</source>
        <translation>Copie le nombre dans le presse-papiers</translation>
    </message>
</context>
</TS>
